<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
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
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n timer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Lageret til indstillinger er ikke tilgængeligt.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Start programmet skjult.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Eksportér parametre til en fil.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Importér parametre fra en fil.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>Vis ingen meddelelser under import og eksport.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Åbn indstillingsdialogen.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Åbn sikkerhedsloggen.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Installér en opdatering med administratorrettigheder.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Opdateringskanal.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Brugerfladens sprog.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekræftelse</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformation</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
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
        <translation>Kildefilen med indstillinger findes ikke.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Kildefilen kan ikke åbnes.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Kildefilen kan ikke læses: filen er beskadiget eller har et ukendt format.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Der kan ikke skrives til den sikre database.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Systemindstillingerne kan ikke skrives.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>Konfigurationen er importeret.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Disse poster var ugyldige og blev ikke ændret: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Den sikre database kan ikke læses.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Målfilen kan ikke åbnes.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Der kan ikke skrives til målfilen.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>Konfigurationen er eksporteret.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>Filen indeholder værtens hemmeligheder: brugernes adgangskodeverifikatorer, seed-nøglen og hashen af indstillingsadgangskoden. Opbevar den, hvor kun du kan læse den.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>De eksisterende indstillinger overskrives. Vil du fortsætte?</translation>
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
        <translation>Annuller</translation>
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
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Kassér</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbryd</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Gendan standarder</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Gem alle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja til alle</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nej til alle</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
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
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Nominel værdi</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Maksimumværdi</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Minimumværdi</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Opløsning</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Nøjagtighed</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Startadresse</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Slutadresse</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Udgivelsesdato</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM-størrelse</translation>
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
        <translation>Egenskaber</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Bundkort</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Kort %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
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
        <translation>Inventarnummer</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Placering i kabinettet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Værtskort</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Kræver datterkort</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Kan fjernes</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Kan udskiftes</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Kan udskiftes under drift</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Kabinet</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Kabinet %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Lås til stede</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU-nummer</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Tilstand ved opstart</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Strømforsyningens tilstand</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Termisk tilstand</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Sikkerhedsstatus</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Strømkabler</translation>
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
        <translation>Installeret</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Soklens betegnelse</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Sokkel</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Sokkeltype</translation>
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
        <translation>Spænding</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Eksternt ur</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Maksimal hastighed</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Aktuel hastighed</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Antal kerner</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Aktiverede kerner</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Antal tråde</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Aktiverede tråde</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Varenummer</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Understøtter 64 bit</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Flerkernet</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Hardwaretråd</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Udførelsesbeskyttelse</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Udvidet virtualisering</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Strøm-/ydelsesstyring</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cachelagre</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-cache</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Installeret størrelse</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Maksimal størrelse</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Driftstilstand</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM-type</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Understøttede SRAM-typer</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Type af fejlkorrektion</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativitet</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiveret</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>I sokkel</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Portstik</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Porttype</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Intern betegnelse</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Type af internt stik</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Ekstern betegnelse</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Type af eksternt stik</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Systemslots</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Betegnelse</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Databusbredde</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Aktuel brug</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Busadresse</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Leverer 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Leverer 3,3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Delt</translation>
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
        <translation>Indbyggede enheder</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Enhed %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Typeinstans</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM-strenge</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Streng %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Konfigurationsindstillinger</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Indstilling %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Hukommelsesarrays</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Array %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Anvendelse</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Fejlkorrektion</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maksimal kapacitet</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Antal enheder</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Hukommelsesmoduler</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Typedetalje</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Formfaktor</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Teknologi</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Konfigureret hastighed</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Samlet bredde</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Databredde</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Minimumsspænding</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Maksimumsspænding</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Konfigureret spænding</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Ikke-flygtig størrelse</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Flygtig størrelse</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cachestørrelse</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Logisk størrelse</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Hukommelsesfejl</translation>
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
        <translation>Handling</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Producentsyndrom</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Adresse for hukommelsesarray</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Enhedsadresse</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Adresser for hukommelsesarrays</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Område %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Partitionsbredde</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Adresser for hukommelsesmoduler</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Rækkeposition i partition</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Interleave-position</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Interleave-datadybde</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Spændingsfølere</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Føler %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Køleenheder</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Gruppe af køleenheder</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Nominel hastighed</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 o/min</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Temperaturfølere</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Strømfølere</translation>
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
        <translation>Yderligere oplysninger</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Post %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Streng</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Refereret handle</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Refereret forskydning</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM-enhed</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Producent-id</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>TPM-version</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Kan konfigureres af firmware</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Kan konfigureres af software</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Kan konfigureres af OEM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Yderligere processoroplysninger</translation>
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
        <translation>Firmwareoversigt</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Versionsformat</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Laveste understøttede version</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Id-format</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tilstand</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Billedstørrelse</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Kan opdateres</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Skrivebeskyttet</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Tilknyttede komponenter</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Komponent %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Diverse</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>DMI-egenskaber</translation>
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
        <translation>Strukturernes størrelse</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Fortsættelse afventer</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pause afventer</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Sat på pause</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Kører</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Start afventer</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Stop afventer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiveret</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Ved opstart</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Ved systemstart</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Mørkt</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lyst</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisk</translation>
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
        <translation>Copyright (C) Telvo-udviklerne</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Tjenesteoplysninger</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Donér!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Dette program er fri software: du kan videredistribuere og/eller ændre det under betingelserne i GNU General Public License, version 3, som udgivet af Free Software Foundation.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>En oversættelse af GNU GPL findes her:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Hjemmeside:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Kildekode:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Udviklere</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Oversættere</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Tredjepartskomponenter</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafik og billeder</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Sti: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Logmappe: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Logfil: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Byggeoplysninger</translation>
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
        <translation>Kompileringsdato: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Kompileringstid: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versionsoplysninger</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Telvo-udviklerne</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Telvo-oversætterne</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Sprog: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>Produktets logo af Telvo-udviklerne</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>De øvrige ikoner fra skrivebordets ikontema</translation>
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
        <translation>Gem chat...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Ryd chat</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Telvo-chat</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Send besked</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Brugeren %1 er kommet med i chatten (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Brugeren %1 har forladt chatten (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 skriver...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Brugeren %1 er ikke logget ind (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Brugeren %1 er logget ind (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Ingen tilsluttede brugere (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Tekstfiler (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Filen kunne ikke åbnes til skrivning.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Der kan ikke skrives til filen.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Beskeden er for lang. Den maksimale længde er %n tegn.</numerusform>
            <numerusform>Beskeden er for lang. Den maksimale længde er %n tegn.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Gem (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Udskriv (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Opdatér (F5)</translation>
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
        <translation>Filen kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Oversigt</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netværk</translation>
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
        <translation>Enheder</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Drev</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Skærmkort</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Skærme</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Printere</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Strømstyring</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Programmer</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Drivere</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Tjenester</translation>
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
        <translation>Netværkskort</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Ruter</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Forbindelser</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Netværksshares</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Åbne filer</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Miljøvariabler</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Hændelseslogge</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Brugergrupper</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Udgiver</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Søg med Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Procesnavn</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Lokal adresse</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Lokal port</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Fjernadresse</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Fjernport</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tilstand</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Processoregenskaber</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cachelagre</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Instruktionssæt</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Sikkerhedsfunktioner</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Strømstyringsfunktioner</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Virtualiseringsfunktioner</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Andre funktioner</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakker</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fysiske kerner</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logiske kerner</translation>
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
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativitet</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Fuldt associativ</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-vejs</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Linjestørrelse</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sæt</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Deles af</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 tråde</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Driverproducent</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Enheds-id</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Søg med Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Starttype</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Eksekverbar fil</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Sti</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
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
        <translation>Bustype</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Medietype</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Roterende</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Rotationshastighed</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 o/min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cachestørrelse</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Kan fjernes</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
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
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Første</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Sidste</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Hændelsestype</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Hændelses-id</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kilde</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Overvågning lykkedes</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Overvågning mislykkedes</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Ejer</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Produktnøgle</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-id</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Licensversion</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Licenstype</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Ukendt felt</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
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
        <translation>Fulde navn</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Hjemmemappe</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiveret</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Adgangskoden er udløbet</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Adgangskoden udløber aldrig</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Seneste logon</translation>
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
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Skærmnavn</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Producentnavn</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Skærm-id</translation>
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
        <translation>Produktionsdato</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Uge %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Billedstørrelse</translation>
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
        <translation>Opløsning</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Vandret frekvens</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Lodret frekvens</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Pixelur</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Maksimalt pixelur</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Type af indgangssignal</translation>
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
        <translation>Understøttede funktioner</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Understøttede videotilstande</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Kortnavn</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Grænsefladetype</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Forbindelseshastighed</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP aktiveret</translation>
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
        <translation>DHCP-server nr. %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Adresse nr. %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Gateway nr. %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Lokal sti</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Aktuelle brug</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Maksimal brug</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Ubegrænset</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Filsti</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Antal låse</translation>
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
        <translation>Lysnet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisk</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Oplader</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Intet batteri</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Strømkilde</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Batteristatus</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Batteriniveau i procent</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Driftstid ved fuld opladning</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Resterende batteritid</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Produktionsdato</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Entydigt id</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Kapacitet ved fuld opladning</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Slid</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Aktuel kapacitet</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spænding</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Aflader</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Tilsluttet lysnettet</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tilstand</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Batteri nr. %1</translation>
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
        <translation>Driver</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Delt</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Sharenavn</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Antal job</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Hukommelse</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-id</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sti</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Ukendt proces</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Systemets inaktive proces</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrik</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Starttype</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Eksekverbar fil</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Drev</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Værste</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Tærskel</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Rå</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Tilstandsdata</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ikke tilgængelig</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Altid bestået</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Værdien er normal</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Advarsel. Værdien varsler fejl</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Advarsel. Værdien er ikke normal</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Reservekapaciteten er under tærsklen</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Temperaturen er uden for driftsområdet</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Pålideligheden er forringet</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Mediet er skrivebeskyttet</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Backupenheden til flygtig hukommelse har fejlet</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Området med vedvarende hukommelse er upålideligt</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritisk advarsel</translation>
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
        <translation>Temperaturføler %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Tilgængelig reserve</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Tærskel for tilgængelig reserve</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Brugt procentdel</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Læste data</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Skrevne data</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Læsekommandoer fra værten</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Skrivekommandoer fra værten</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Controllerens optagettid</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Strømcyklusser</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Tændt tid</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Usikre nedlukninger</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Mediefejl</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Poster i fejlloggen</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Tid ved advarselstemperatur</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Tid ved kritisk temperatur</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Ukendt attribut</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domæne</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Arbejdsgruppe</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Oppetid</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Værtsversion</translation>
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
        <translation>Telvo-oplysninger</translation>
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
        <translation>Licensnøgle</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Installationsdato</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operativsystem</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Bundkort</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakker</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kerner</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Tråde</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installeret</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Hukommelse</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 ledigt)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Logiske drev</translation>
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
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Kortstreng</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS-streng</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Chiptype</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC-type</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Bus %1, enhed %2, funktion %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Hukommelsesstørrelse</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Brugt hukommelse</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Størrelse på delt hukommelse</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Brugt delt hukommelse</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Hukommelsesfrekvens</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Driverdato</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Driverversion</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Driverudbyder</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Drivermodel</translation>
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
        <translation>Maksimal temperatur</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Blæserhastighed</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 o/min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Maksimal blæserhastighed</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Strømforbrug</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Henter oplysninger...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdatering</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Aktuel version:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Tilgængelig version:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Beskrivelse af opdateringen:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Opdateringen hentes...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Opdatér nu!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Ingen tilgængelige opdateringer.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Fejl under hentning af opdateringsoplysninger.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Installér opdateringen selv: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>En opdatering hentes. Når overførslen er færdig, lukkes programmet automatisk.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Alle tilsluttede sessioner afsluttes. Der kan ikke oprettes forbindelse, før opdateringen er færdig.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Alle ikke-gemte data går tabt.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Vil du fortsætte?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Der opstod en fejl under hentning af opdateringen: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Den hentede fil er beskadiget.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Der opstod en fejl under installation af opdateringen.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Henter opdateringen</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Søger efter opdateringer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Opdateringen installeres. Vent venligst.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>Søgningen efter opdateringer mislykkedes</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Der er ikke angivet nogen offentlig nøgle til at bekræfte opdateringer med: angiv opdateringsserverens offentlige nøgle i indstillingerne.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Skift adgangskode</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Gammel adgangskode:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Ny adgangskode:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Ny adgangskode (gentag):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Du skal angive din gamle adgangskode.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>Den gamle adgangskode er forkert.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>Den nye adgangskode må ikke være tom.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Adgangskoden må ikke være tom.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>De angivne adgangskoder er ikke ens.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Beskyttelse med adgangskode</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>Konfigurationen er beskyttet med en adgangskode. Angiv adgangskoden for at se og ændre konfigurationen.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>Adgangskoden er forkert.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Tilpasset (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>En gang om dagen</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>En gang om ugen</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>En gang om måneden</translation>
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
        <translation>Ved genstart</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Hvert 5. minut</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Hvert 30. minut</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>Hver time</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Hver 6. time</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Hver 12. time</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Bogstaver og cifre</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Bogstaver</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifre</translation>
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
        <translation>Acceptér forbindelsen</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Afvis forbindelsen</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>hver %n. dag</numerusform>
            <numerusform>hver %n. dag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minutter</numerusform>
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
        <translation>Angiv</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Konfigurationen kan ikke skrives. Kontrollér, at du har tilstrækkelige skriverettigheder.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Den angivne adresse på opdateringsserveren er ugyldig.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Angiv adressen på opdateringsserveren.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Den angivne offentlige nøgle er ugyldig.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>Den angivne routeradresse er forkert.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>Routerens angivne offentlige nøgle er forkert.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Indstillingerne kunne ikke skrives til den sikre database.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Er du sikker på, at du vil slette brugeren &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Brugeren kunne ikke slettes.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Der opstod en fejl under behandling af adgangskoden.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Lageret til indstillinger er ikke tilgængeligt.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Eksportér (filen indeholder værtens hemmeligheder)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Fælles</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Indgående port:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Foretrukken skærmoptagelse:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Opdateringer</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Søg efter og installér opdateringer automatisk</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Søg efter opdateringer:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Opdateringskanal:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Opdateringsserver:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Offentlig nøgle:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Hvis der ikke er angivet en opdateringsserver, bruges standardserveren. Hvis der ikke er angivet en offentlig nøgle, bruges den indbyggede.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Adgangskodebeskyttelse af indstillingerne</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Skift adgangskode</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Engangsadgangskode</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Aktivér engangsadgangskode</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Skift adgangskode:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Tegn:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Antal tegn:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Bekræftelse af forbindelse</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Kræv bekræftelse, når nogen opretter forbindelse til computeren</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Bekræft forbindelsen automatisk efter:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Hvis der ikke er nogen aktiv bruger:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Forhindr lukning af Telvo</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Brug en router</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Offentlig nøgle:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Tilføj ny bruger</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Redigér bruger</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Slet bruger</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Hvis der ikke er angivet en opdateringsserver, bruges standardserveren. Denne version har ingen indbygget offentlig nøgle: opdateringer tilbydes kun, når der er angivet en offentlig nøgle.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>En router er nødvendig for at oprette forbindelse til en computer uden direkte forbindelse (omgåelse af NAT). Telvo stiller ikke en offentlig router til rådighed, men du kan installere din egen. Du kan hente routeren på det &lt;a href=&quot;%1&quot;&gt;officielle websted&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Bekræftelse af forbindelse</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>Brugeren %1 (%2) forsøger at oprette forbindelse til din computer med sessionstypen %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Tillad forbindelsen?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>Forbindelsen accepteres automatisk om %n sekund.</numerusform>
            <numerusform>Forbindelsen accepteres automatisk om %n sekunder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>Forbindelsen afvises automatisk om %n sekund.</numerusform>
            <numerusform>Forbindelsen afvises automatisk om %n sekunder.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>Skærmoptagelsen er startet.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>Skærmoptagelsen er stoppet.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Hvis du afslutter Telvo, kan der ikke oprettes forbindelse til denne computer, før du starter computeren eller Telvo igen manuelt. Vil du virkelig afslutte programmet?</translation>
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
        <translation>Lageret til indstillinger er ikke tilgængeligt.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Ikke forbundet til tjenesten</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Routeren er deaktiveret</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Opretter forbindelse til routeren...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Forbundet til routeren</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Forbindelsesfejl</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Vis chat</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Sikkerhedslog...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Indstillinger...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformation</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Onlinehjælp...</translation>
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
        <translation>Dit ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Adgang</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>Vinduet kræver administratorrettigheder, men programmet, der beder om dem (pkexec), kunne ikke startes. Installer pkexec, og prøv igen.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>Vinduet med administratorrettigheder lukkede uventet. Prøv igen; hvis det bliver ved med at ske, fortæller logfilerne mere.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>Vinduet kræver administratorrettigheder, men de kunne ikke opnås: ingen godkendelsesagent i skrivebordsmiljøet svarede, eller din konto må ikke handle som administrator.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Afbryd forbindelsen</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Lås musen op</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Lås musen</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Lås tastaturet op</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Lås tastaturet</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Afbryd alle</translation>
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
        <translation>Ændre indstillingerne for Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Godkendelse er påkrævet for at ændre indstillingerne for Telvo Host</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Vis sikkerhedsloggen for Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>Godkendelse er påkrævet for at se sikkerhedsloggen for Telvo Host</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Vis systeminformationerne for denne computer</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>Godkendelse er påkrævet for at se systeminformationerne for denne computer</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Installer en opdatering af Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>Godkendelse er påkrævet for at installere en opdatering af Telvo Host</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Viser værtens id og adgangskode og spørger, før konsoller opretter forbindelse</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Sikkerhedslog</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fil:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Hændelser:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Hændelse</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Forbindelse</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Afbrydelse</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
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
        <translation>Brugeregenskaber</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Adgangskode (gentag):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Deaktivér brugerkontoen</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Tilladte sessionstyper:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Markér alle</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Fjern alle markeringer</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Dobbeltklik for at ændre</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Brugernavnet må ikke være tomt og må kun indeholde bogstaver, cifre og tegnene _, -, ., @. Det må ikke kun bestå af cifre.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>Brugernavnet findes allerede.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>De angivne adgangskoder er ikke ens.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Adgangskoden må ikke være længere end %n tegn.</numerusform>
            <numerusform>Adgangskoden må ikke være længere end %n tegn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Adgangskoden må ikke være kortere end %n tegn.</numerusform>
            <numerusform>Adgangskoden må ikke være kortere end %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Adgangskoden opfylder ikke sikkerhedskravene!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Adgangskoden skal indeholde små og store bogstaver og cifre og være på mindst %n tegn.</numerusform>
            <numerusform>Adgangskoden skal indeholde små og store bogstaver og cifre og være på mindst %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Vil du angive en anden adgangskode?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Ukendt intern fejl under oprettelse eller ændring af en bruger.</translation>
    </message>
</context>
</TS>
