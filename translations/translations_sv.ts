<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Formatter</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bit/s</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kbit/s</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mbit/s</translation>
    </message>
    <message>
        <source>Gbps</source>
        <translation>Gbit/s</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n timme</numerusform>
            <numerusform>%n timmar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Lagringen av inställningar är inte tillgänglig.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Starta programmet dolt.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Exportera parametrar till en fil.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Importera parametrar från en fil.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>Visa inga meddelanden vid import och export.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Öppna inställningsdialogen.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Öppna säkerhetsloggen.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Installera en uppdatering med administratörsbehörighet.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Uppdateringskanal.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Gränssnittets språk.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekräftelse</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformation</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation>Källfilen med inställningar finns inte.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Det går inte att öppna källfilen.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Det går inte att läsa källfilen: filen är skadad eller har ett okänt format.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Det går inte att skriva till den säkra databasen.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Det går inte att skriva systeminställningarna.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>Konfigurationen har importerats.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Dessa poster var ogiltiga och lämnades oförändrade: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Det går inte att läsa den säkra databasen.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Det går inte att öppna målfilen.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Det går inte att skriva målfilen.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>Konfigurationen har exporterats.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>Filen innehåller värdens hemligheter: användarnas lösenordsverifierare, fröets nyckel och hashen av inställningslösenordet. Förvara den där bara du kan läsa den.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>De befintliga inställningarna skrivs över. Fortsätta?</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Spara alla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja till alla</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nej till alla</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Nominellt värde</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Högsta värde</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Lägsta värde</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerans</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Noggrannhet</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Startadress</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Slutadress</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Utgivningsdatum</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM-storlek</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmwarerevision</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Moderkort</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Kort %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Inventarienummer</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Plats i chassit</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Värdkort</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Kräver dotterkort</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Löstagbart</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Utbytbart</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Kan bytas under drift</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Chassi</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Chassi %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Lås finns</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU-nummer</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Tillstånd vid start</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Nätaggregatets tillstånd</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Termiskt tillstånd</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Säkerhetsstatus</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Nätsladdar</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Processorer</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Processor %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installerad</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familj</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Sockelbeteckning</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Sockel</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Sockeltyp</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spänning</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Extern klocka</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Högsta hastighet</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Aktuell hastighet</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Antal kärnor</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Aktiverade kärnor</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Antal trådar</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Aktiverade trådar</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64-bitarsstöd</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Flerkärnig</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Maskinvarutråd</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Körningsskydd</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Förbättrad virtualisering</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Energi-/prestandastyrning</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cacheminnen</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-cache</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Installerad storlek</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Största storlek</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Driftläge</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM-typ</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>SRAM-typer som stöds</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Typ av felkorrigering</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativitet</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Socklad</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Portanslutningar</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Porttyp</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Intern beteckning</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Typ av intern kontakt</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Extern beteckning</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Typ av extern kontakt</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Systemplatser</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Plats %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Beteckning</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Databussbredd</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Aktuell användning</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Bussadress</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Ger 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Ger 3,3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Delad</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME-signal</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Hot plug</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus-signal</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurkation</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Inbyggda enheter</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Enhet %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Typinstans</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM-strängar</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Sträng %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Konfigurationsalternativ</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Alternativ %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Minnesmatriser</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Matris %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Användning</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Felkorrigering</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Största kapacitet</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Antal enheter</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Minnesmoduler</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Typdetalj</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Formfaktor</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Teknik</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Konfigurerad hastighet</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Total bredd</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bitar</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Databredd</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Lägsta spänning</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Högsta spänning</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Konfigurerad spänning</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Icke-flyktig storlek</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Flyktig storlek</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cachestorlek</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Logisk storlek</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Minnesfel</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Post %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granularitet</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Tillverkarsyndrom</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Minnesmatrisadress</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Enhetsadress</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Minnesmatrisadresser</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Intervall %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Matris</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Partitionsbredd</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Minnesmoduladresser</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Radposition i partition</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Interleave-position</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Interleave-datadjup</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Spänningsgivare</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Givare %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Kylenheter</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Kylenhetsgrupp</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Nominellt varvtal</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 v/min</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Temperaturgivare</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Strömgivare</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Systemstart</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Startstatus</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Ytterligare information</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Post %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Sträng</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Refererat handtag</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Refererad förskjutning</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM-enhet</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Tillverkar-ID</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>TPM-version</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Kan konfigureras av firmware</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Kan konfigureras av programvara</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Kan konfigureras av OEM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Ytterligare processorinformation</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkitektur</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Firmwareförteckning</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Versionsformat</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Lägsta version som stöds</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID-format</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tillstånd</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Avbildningsstorlek</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Uppdateringsbar</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Skrivskyddad</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Associerade komponenter</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Komponent %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>DMI-egenskaper</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS-version</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Strukturer</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Strukturernas storlek</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Fortsättning väntar</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Paus väntar</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Körs</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Start väntar</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Stopp väntar</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Vid uppstart</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Vid systemstart</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatiskt</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Version: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Telvos utvecklare</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Tjänstinformation</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Donera!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Det här programmet är fri programvara: du kan distribuera och/eller ändra det enligt villkoren i GNU General Public License, version 3, som publicerats av Free Software Foundation.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>En översättning av GNU GPL finns här:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Länkar</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Webbplats:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Källkod:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Utvecklare</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Översättare</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Komponenter från tredje part</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafik och bilder</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Sökväg: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Loggmapp: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Loggfil: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Bygginformation</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git-gren: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git-commit: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Kompilering</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Kompileringsdatum: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Kompileringstid: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versionsinformation</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Telvo-utvecklarna</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Telvo-översättarna</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Språk: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>Produktens logotyp av Telvo-utvecklarna</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>Övriga ikoner från skrivbordets ikontema</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>Spara chatt...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Rensa chatt</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Telvo-chatt</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Skicka meddelande</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Användaren %1 har anslutit till chatten (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Användaren %1 har lämnat chatten (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 skriver...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Användaren %1 är inte inloggad (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Användaren %1 är inloggad (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Inga anslutna användare (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Det gick inte att öppna filen för skrivning.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Det går inte att skriva filen.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Meddelandet är för långt. Den största längden är %n tecken.</numerusform>
            <numerusform>Meddelandet är för långt. Den största längden är %n tecken.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Spara (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Skriv ut (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Uppdatera (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML-fil</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-fil (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Det gick inte att spara filen: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Maskinvara</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvara</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operativsystem</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Diskar</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Grafikkort</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Bildskärmar</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Skrivare</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Energialternativ</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Drivrutiner</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Tjänster</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processer</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenser</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Nätverkskort</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Vägar</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Anslutningar</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Nätverksresurser</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Öppna filer</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Miljövariabler</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Händelseloggar</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Användargrupper</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Utgivare</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Sök med Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Processnamn</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Lokal adress</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Lokal port</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Fjärradress</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Fjärrport</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tillstånd</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Processoregenskaper</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cacheminnen</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Instruktionsuppsättning</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Säkerhetsfunktioner</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Energisparfunktioner</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Virtualiseringsfunktioner</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Övriga funktioner</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Kapslar</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fysiska kärnor</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logiska kärnor</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1-datacache</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1-instruktionscache</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-cache</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativitet</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Helt associativ</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-vägs</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Radstorlek</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Uppsättningar</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Delas av</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 trådar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Drivrutinstillverkare</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Enhets-ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Sök med Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Visningsnamn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Starttyp</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Körbar fil</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmwarerevision</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Busstyp</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Medietyp</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Roterande</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Rotationshastighet</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 v/min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cachestorlek</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Löstagbart</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Första</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Sista</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Typ av händelser</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Händelse-ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Lyckad granskning</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Misslyckad granskning</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Ägare</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Produktnyckel</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Licensversion</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Licenstyp</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Okänt fält</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Fullständigt namn</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Hemkatalog</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Lösenordet har gått ut</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Lösenordet upphör aldrig</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Senaste inloggning</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupper</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Bildskärmsnamn</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Tillverkarnamn</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Bildskärms-ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID-version</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Tillverkningsdatum</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Vecka %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Avbildningsstorlek</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Horisontell frekvens</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Vertikal frekvens</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Pixelklocka</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Högsta pixelklocka</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Typ av insignal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Funktioner som stöds</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Videolägen som stöds</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Kortnamn</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Gränssnittstyp</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Anslutningshastighet</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-adress</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP aktiverat</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP-server</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP-server nr %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Adress nr %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Gateway nr %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Lokal sökväg</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Aktuella användningar</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Största antal användningar</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Obegränsat</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Filsökväg</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Antal lås</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Batteri</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Nätström</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisk</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Laddar</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Inget batteri</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Strömkälla</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Batteristatus</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Batterinivå i procent</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Drifttid vid full laddning</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Återstående batteritid</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Tillverkningsdatum</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Unikt ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Designkapacitet</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Kapacitet vid full laddning</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Slitage</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Aktuell kapacitet</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spänning</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Laddar ur</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Ansluten till elnätet</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tillstånd</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Batteri nr %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Drivrutin</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Delad</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Resursnamn</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Antal jobb</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Minne</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Okänd process</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Systemets inaktivitetsprocess</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Mätvärde</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>Visningsnamn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Starttyp</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Körbar fil</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Sämsta</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Tröskel</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Rådata</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Hälsodata</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Inte tillgängligt</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Alltid godkänt</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Värdet är normalt</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Varning. Värdet tyder på förestående fel</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Varning. Värdet är inte normalt</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Reservkapaciteten är under tröskeln</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Temperaturen ligger utanför driftområdet</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Tillförlitligheten är försämrad</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Mediet är skrivskyddat</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Säkerhetskopieringsenheten för flyktigt minne har slutat fungera</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Området för beständigt minne är opålitligt</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritisk varning</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Temperaturgivare %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Tillgänglig reserv</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Tröskel för tillgänglig reserv</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Använd andel</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Lästa data</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Skrivna data</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Läskommandon från värden</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Skrivkommandon från värden</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Styrenhetens upptagen tid</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Strömcykler</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Påslagen tid</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Osäkra avstängningar</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Mediefel</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Poster i felloggen</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Tid vid varningstemperatur</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Tid vid kritisk temperatur</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Okänt attribut</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domän</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Arbetsgrupp</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Drifttid</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Värdversion</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Klientversion</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Routerversion</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Telvo-information</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkitektur</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Licensnyckel</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Installationsdatum</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operativsystem</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Moderkort</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Kapslar</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kärnor</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Trådar</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installerad</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Minne</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 ledigt)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Logiska enheter</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetVideoAdapters</name>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Kortsträng</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS-sträng</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Kretstyp</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC-typ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Buss %1, enhet %2, funktion %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Minnesstorlek</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Använt minne</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Storlek på delat minne</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Använt delat minne</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Minnesfrekvens</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Drivrutinsdatum</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Drivrutinsversion</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Drivrutinsleverantör</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Drivrutinsmodell</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Högsta temperatur</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Fläkthastighet</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 v/min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Högsta fläkthastighet</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Effektförbrukning</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Hämtar information...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Aktuell version:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Tillgänglig version:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Beskrivning av uppdateringen:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Uppdateringen hämtas...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Uppdatera nu!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Inga uppdateringar tillgängliga.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Fel vid hämtning av uppdateringsinformation.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Installera uppdateringen själv: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>En uppdatering hämtas. När hämtningen är klar stängs programmet automatiskt.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Alla anslutna sessioner avslutas. Det går inte att ansluta förrän uppdateringen är klar.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Alla osparade data går förlorade.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Fortsätta?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Ett fel uppstod när uppdateringen hämtades: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Den hämtade filen är skadad.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Ett fel uppstod när uppdateringen installerades.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Hämtar uppdateringen</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Söker efter uppdateringar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Uppdateringen installeras. Vänta.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>Sökningen efter uppdateringar misslyckades</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Ingen offentlig nyckel att verifiera uppdateringar med är inställd: ange uppdateringsserverns offentliga nyckel i inställningarna.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Ändra lösenord</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Gammalt lösenord:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nytt lösenord:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Nytt lösenord (upprepa):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Du måste ange ditt gamla lösenord.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>Det gamla lösenordet är felaktigt.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>Det nya lösenordet får inte vara tomt.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Lösenordet får inte vara tomt.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>Lösenorden stämmer inte överens.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Lösenordsskydd</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>Konfigurationen är lösenordsskyddad. Ange lösenordet för att visa och ändra konfigurationen.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>Lösenordet är felaktigt.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Anpassad (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>En gång om dagen</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>En gång i veckan</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>En gång i månaden</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>Vid omstart</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Var 5:e minut</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Var 30:e minut</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>Varje timme</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Var 6:e timme</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Var 12:e timme</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Bokstäver och siffror</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Bokstäver</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Siffror</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 sekunder</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 sekunder</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 sekunder</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 sekunder</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>Acceptera anslutningen</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Avvisa anslutningen</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>var %n:e dag</numerusform>
            <numerusform>var %n:e dag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ms</source>
        <translation>
            <numerusform>%n ms</numerusform>
            <numerusform>%n ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Det går inte att skriva konfigurationen. Kontrollera att du har tillräcklig skrivbehörighet.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Den angivna adressen till uppdateringsservern är ogiltig.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Ange adressen till uppdateringsservern.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Den angivna publika nyckeln är ogiltig.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>Den angivna routeradressen är felaktig.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>Routerns angivna publika nyckel är felaktig.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Det gick inte att skriva inställningarna till den säkra databasen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Vill du ta bort användaren ”%1”?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Det gick inte att ta bort användaren.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Ett fel uppstod när lösenordet bearbetades.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Lagringen av inställningar är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Exportera (filen innehåller värdens hemligheter)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Inkommande port:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Föredragen skärminspelning:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uppdateringar</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Sök efter och installera uppdateringar automatiskt</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Sök efter uppdateringar:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Uppdateringskanal:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Uppdateringsserver:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Publik nyckel:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Om ingen uppdateringsserver anges används standardservern. Om ingen publik nyckel anges används den inbyggda.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Lösenordsskydd för inställningarna</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Ändra lösenord</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Engångslösenord</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Aktivera engångslösenord</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Byt lösenord:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Tecken:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Antal tecken:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Anslutningsbekräftelse</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Kräv bekräftelse när någon ansluter till datorn</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Bekräfta anslutningen automatiskt efter:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Om ingen användare är aktiv:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Förhindra att Telvo avslutas</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Använd en router</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Publik nyckel:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Lägg till ny användare</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Redigera användare</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Ta bort användare</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Om ingen uppdateringsserver anges används standardservern. Den här versionen saknar inbyggd publik nyckel: uppdateringar erbjuds bara när en publik nyckel har angetts.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>En router behövs för att ansluta till en dator utan direkt anslutning (NAT-traversering). Telvo tillhandahåller ingen offentlig router, men du kan installera en egen. Du kan ladda ned routern från den &lt;a href=&quot;%1&quot;&gt;officiella webbplatsen&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Anslutningsbekräftelse</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>Användaren %1 (%2) försöker ansluta till din dator med sessionstypen %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Tillåta anslutningen?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>Anslutningen accepteras automatiskt om %n sekund.</numerusform>
            <numerusform>Anslutningen accepteras automatiskt om %n sekunder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>Anslutningen avvisas automatiskt om %n sekund.</numerusform>
            <numerusform>Anslutningen avvisas automatiskt om %n sekunder.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>Skärminspelningen har startat.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>Skärminspelningen har stoppats.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Om du avslutar Telvo går det inte att ansluta till den här datorn förrän du startar datorn eller Telvo igen manuellt. Vill du verkligen avsluta programmet?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>IP-adresser:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Lagringen av inställningar är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Inte ansluten till tjänsten</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Routern är inaktiverad</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Ansluter till routern...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Ansluten till routern</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Anslutningsfel</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Visa chatt</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Säkerhetslogg...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformation</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Onlinehjälp...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>Om systemet</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>Ditt ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Åtkomst</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>Fönstret behöver administratörsrättigheter, men programmet som begär dem (pkexec) kunde inte startas. Installera pkexec och försök igen.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>Fönstret med administratörsrättigheter avslutades oväntat. Försök igen; om det fortsätter att hända berättar loggfilerna mer.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>Fönstret behöver administratörsrättigheter, men de kunde inte erhållas: ingen autentiseringsagent i skrivbordsmiljön svarade, eller så får ditt konto inte agera som administratör.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Lås upp musen</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Lås musen</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Lås upp tangentbordet</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Lås tangentbordet</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Koppla från alla</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
</context>
<context>
    <name>host::Packaging</name>
    <message>
        <source>Change the settings of Telvo Host</source>
        <translation>Ändra inställningarna för Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Autentisering krävs för att ändra inställningarna för Telvo Host</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Visa säkerhetsloggen för Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>Autentisering krävs för att visa säkerhetsloggen för Telvo Host</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Visa systeminformationen för den här datorn</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>Autentisering krävs för att visa systeminformationen för den här datorn</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Installera en uppdatering av Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>Autentisering krävs för att installera en uppdatering av Telvo Host</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Visar värdens id och lösenord och frågar innan konsoler ansluter</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Säkerhetslogg</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fil:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Sök...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Händelser:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Händelse</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Anslutning</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Frånkoppling</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Systeminformation</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Användaregenskaper</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Lösenord (upprepa):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Inaktivera användarkontot</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Tillåtna sessionstyper:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Dubbelklicka för att ändra</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Användarnamnet får inte vara tomt och får bara innehålla bokstäver, siffror och tecknen _, -, ., @. Det får inte bestå av enbart siffror.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>Användarnamnet finns redan.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Lösenorden stämmer inte överens.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Lösenordet får inte vara längre än %n tecken.</numerusform>
            <numerusform>Lösenordet får inte vara längre än %n tecken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Lösenordet får inte vara kortare än %n tecken.</numerusform>
            <numerusform>Lösenordet får inte vara kortare än %n tecken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Lösenordet uppfyller inte säkerhetskraven!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Lösenordet måste innehålla gemener, versaler och siffror och vara minst %n tecken långt.</numerusform>
            <numerusform>Lösenordet måste innehålla gemener, versaler och siffror och vara minst %n tecken långt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Vill du ange ett annat lösenord?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Okänt internt fel när en användare skapades eller ändrades.</translation>
    </message>
</context>
</TS>
