<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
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
            <numerusform>%n minutt</numerusform>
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
            <numerusform>%n dager</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Lagringen for innstillinger er ikke tilgjengelig.</translation>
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
        <translation>Eksporter parametere til fil.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Importer parametere fra fil.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>Ikke vis meldinger under import og eksport.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Åpner innstillingsdialogen.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Åpner dialogen for sikkerhetsloggen.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Installerer en oppdatering med administratorrettigheter.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Oppdateringskanal.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Grensesnittspråk.</translation>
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
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekreftelse</translation>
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
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformasjon</translation>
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
        <translation>Kildefilen for innstillinger finnes ikke.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Kan ikke åpne kildefilen.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Kan ikke lese kildefilen: filen er skadet eller har et ukjent format.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Kan ikke skrive den sikre databasen.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Kan ikke skrive systeminnstillingene.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>Konfigurasjonen ble importert.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Disse oppføringene var ugyldige og ble ikke endret: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Kan ikke lese den sikre databasen.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Kan ikke åpne målfilen.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Kan ikke skrive målfilen.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>Konfigurasjonen ble eksportert.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>Filen inneholder vertens hemmeligheter: brukernes passordverifikatorer, frønøkkelen og hashen av innstillingspassordet. Oppbevar den der bare du kan lese den.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>De eksisterende innstillingene blir overskrevet. Vil du fortsette?</translation>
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
        <translation>Nei</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Gjenopprett standardverdier</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Lagre alle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja til alle</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nei til alle</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Nei</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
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
        <translation>Plassering</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Nominell verdi</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Maksimumsverdi</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Minimumsverdi</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranse</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Oppløsning</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Nøyaktighet</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Startadresse</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Sluttadresse</translation>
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
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Utgivelsesdato</translation>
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
        <translation>Revisjon</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Fastvarerevisjon</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Hovedkort</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Kort %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produsent</translation>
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
        <translation>Plassering i kabinettet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Vertskort</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Krever datterkort</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Avtakbart</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Utskiftbart</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Kan byttes under drift</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funksjoner</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Kabinett</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Kabinett %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Lås finnes</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU-nummer</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Tilstand ved oppstart</translation>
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
        <translation>Sikkerhetsstatus</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Høyde</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Strømledninger</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Prosessorer</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Prosessor %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installert</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Sokkelbetegnelse</translation>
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
        <translation>Spenning</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Ekstern klokke</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Maksimal hastighet</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Gjeldende hastighet</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Antall kjerner</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Aktiverte kjerner</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Antall tråder</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Aktiverte tråder</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Delenummer</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64-biters støtte</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Flerkjerne</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Maskinvaretråd</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Kjøringsbeskyttelse</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Utvidet virtualisering</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Effekt-/ytelseskontroll</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Hurtigbuffere</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-hurtigbuffer</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Installert størrelse</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Maksimal størrelse</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Driftsmodus</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM-type</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Støttede SRAM-typer</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Feilrettingstype</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Assosiativitet</translation>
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
        <translation>Aktivert</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Sokkelmontert</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Portkontakter</translation>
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
        <translation>Intern kontakttype</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Ekstern betegnelse</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Ekstern kontakttype</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Systemspor</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Spor %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Betegnelse</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Databussbredde</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Gjeldende bruk</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Bussadresse</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V levert</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V levert</translation>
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
        <translation>Bifurkasjon</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Innebygde enheter</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Enhet %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Typeinstans</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM-strenger</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Streng %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Konfigurasjonsalternativer</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Alternativ %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Minnematriser</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Matrise %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Feilretting</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maksimal kapasitet</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Antall enheter</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Minneenheter</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Typedetalj</translation>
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
        <translation>Konfigurert hastighet</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Total bredde</translation>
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
        <translation>Minimumsspenning</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Maksimumsspenning</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Konfigurert spenning</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Fastvareversjon</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Ikke-flyktig størrelse</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Flyktig størrelse</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Hurtigbufferstørrelse</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Logisk størrelse</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Minnefeil</translation>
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
        <translation>Operasjon</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Leverandørsyndrom</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Minnematriseadresse</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Enhetsadresse</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Minnematriseadresser</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Område %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Matrise</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Partisjonsbredde</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Minneenhetsadresser</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Partisjonens radposisjon</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Flettingsposisjon</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Flettet datadybde</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Spenningsprober</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Probe %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Kjøleenheter</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Kjøleenhetsgruppe</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Nominell hastighet</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 o/min</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Temperaturprober</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Strømprober</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Systemoppstart</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Oppstartsstatus</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Tilleggsinformasjon</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Oppføring %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Streng</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Referert håndtak</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Referert forskyvning</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM-enhet</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Leverandør-ID</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>TPM-versjon</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Kan konfigureres av fastvare</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Kan konfigureres av programvare</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Kan konfigureres av OEM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Tilleggsinformasjon om prosessor</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prosessor</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkitektur</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Fastvareoversikt</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Fastvare %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Versjonsformat</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Laveste støttede versjon</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID-format</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tilstand</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildestørrelse</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Kan oppdateres</translation>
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
        <translation>DMI-egenskaper</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS-versjon</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Strukturer</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Strukturenes størrelse</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Venter på å fortsette</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Venter på pause</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Satt på pause</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Kjører</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Venter på start</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Venter på stopp</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisk start</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Start ved behov</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Start ved oppstart</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Systemstart</translation>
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
        <translation>Versjon: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Telvo-utviklerne</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Tjenesteinformasjon</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Doner!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Dette programmet er fri programvare: du kan videredistribuere og/eller endre det under vilkårene i GNU General Public License versjon 3, utgitt av Free Software Foundation.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Du kan også få en oversettelse av GNU GPL-lisensen her:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Lenker</translation>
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
        <translation>Utviklere</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Oversettere</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Tredjepartskomponenter</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafikk og bilder</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Bane: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Loggmappe: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Loggfil: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Bygginformasjon</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git-gren: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git-innsjekking: %1</translation>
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
        <translation>Kompileringstidspunkt: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versjonsinformasjon</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Telvo-utviklerne</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Telvo-oversetterne</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Språk: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>Produktets logo av Telvo-utviklerne</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>De øvrige ikonene fra skrivebordets ikontema</translation>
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
        <translation>Lagre chat...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Tøm chat</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Telvo Chat</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Send melding</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Brukeren %1 ble med i chatten (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Brukeren %1 forlot chatten (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 skriver...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Brukeren %1 er ikke pålogget (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Brukeren %1 er pålogget (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Ingen brukere er tilkoblet (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT-filer (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Kunne ikke åpne filen for skriving.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Kan ikke skrive filen.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Meldingen er for lang. Meldingen kan være på høyst %n tegn.</numerusform>
            <numerusform>Meldingen er for lang. Meldingen kan være på høyst %n tegn.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Lagre (Ctrl+S)</translation>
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
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Oppdater (F5)</translation>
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
        <translation>Kunne ikke lagre filen: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Maskinvare</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvare</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nettverk</translation>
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
        <translation>Prosessor</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Stasjoner</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Skjermkort</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Skjermer</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Skrivere</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Strømalternativer</translation>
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
        <translation>Prosesser</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lisenser</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Nettverkskort</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Rutetabell</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Tilkoblinger</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Nettverksressurser</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Åpne filer</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Miljøvariabler</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Hendelseslogger</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brukere</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Brukergrupper</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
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
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Utgiver</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Søk på Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Prosessnavn</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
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
        <translation>Ekstern adresse</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Ekstern port</translation>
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
        <translation>Prosessoregenskaper</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Hurtigbuffere</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Instruksjonssett</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Sikkerhetsfunksjoner</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Strømstyringsfunksjoner</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Virtualiseringsfunksjoner</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Andre funksjoner</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakker</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fysiske kjerner</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logiske kjerner</translation>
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
        <translation>L%1-datahurtigbuffer</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1-instruksjonshurtigbuffer</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-hurtigbuffer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Assosiativitet</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Fullt assosiativ</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-veis</translation>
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
        <translation>Sett</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Delt av</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 tråder</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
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
        <translation>Driverleverandør</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Enhets-ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Søk på Google</translation>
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
        <translation>Oppstartstype</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Kjørbar fil</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Bane</translation>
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
        <translation>Fastvarerevisjon</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Busstype</translation>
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
        <translation>Rotasjonshastighet</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 o/min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Hurtigbufferstørrelse</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Avtakbart</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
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
        <translation>Verdi</translation>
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
        <translation>Sikkerhet</translation>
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
        <translation>Neste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Siste</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Hendelsestype</translation>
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
        <translation>Hendelses-ID</translation>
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
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Vellykket overvåking</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Mislykket overvåking</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Eier</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisasjon</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Produktnøkkel</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Lisensversjon</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Lisenstype</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Ukjent felt</translation>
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
        <translation>Nei</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Fullt navn</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Hjemmemappe</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Passordet er utløpt</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Passordet utløper aldri</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Siste pålogging</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldri</translation>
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
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Skjermnavn</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Produsentnavn</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Skjerm-ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID-versjon</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Produksjonsdato</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Uke %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildestørrelse</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Diagonal størrelse</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Oppløsning</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Horisontal frekvens</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Vertikal frekvens</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Pikselklokke</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Maksimal pikselklokke</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Type inngangssignal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Støttede funksjoner</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Støttede videomoduser</translation>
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
        <translation>Grensesnittype</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Tilkoblingshastighet</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP aktivert</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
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
        <translation>Lokal bane</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Gjeldende bruk</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Maksimal bruk</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Ubegrenset</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Filbane</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Antall låser</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Batteri (DC)</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Strømnett (AC)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høy</translation>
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
        <translation>Lader</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Ingen batteri</translation>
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
        <translation>Batterinivå i prosent</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Batteritid ved full lading</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Gjenværende batteritid</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhetsnavn</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produsent</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Produksjonsdato</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Unik ID</translation>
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
        <translation>Designkapasitet</translation>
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
        <translation>Kapasitet ved full lading</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Slitasje</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Gjeldende kapasitet</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spenning</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Lader ut</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Koblet til strøm</translation>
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
        <translation>Nei</translation>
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
        <translation>Ressursnavn</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Antall jobber</translation>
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
        <translation>Minne</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Økt-ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Bane</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Ukjent prosess</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Systemets inaktive prosess</translation>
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
        <translation>Maske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrikk</translation>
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
        <translation>Oppstartstype</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Kjørbar fil</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Stasjon</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attributt</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Dårligste</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Terskel</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Råverdi</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Helsedata</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ikke tilgjengelig</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Alltid bestått</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Verdien er normal</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Advarsel. Verdien tyder på forestående feil</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Advarsel. Verdien er ikke normal</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Reservekapasiteten er under terskelen</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Temperaturen er utenfor driftsområdet</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Påliteligheten er redusert</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Mediet er i skrivebeskyttet modus</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Sikkerhetskopienheten for flyktig minne har sviktet</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Området for vedvarende minne er upålitelig</translation>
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
        <translation>Temperatursensor %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Tilgjengelig reserve</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Terskel for tilgjengelig reserve</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Brukt prosentandel</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Leste data</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Skrevne data</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Lesekommandoer fra verten</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Skrivekommandoer fra verten</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Kontrollerens opptatt-tid</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Strømsykluser</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Driftstid</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Usikre avslutninger</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Mediefeil</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Oppføringer i feilloggen</translation>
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
        <translation>Ukjent attributt</translation>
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
        <translation>Domene</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Arbeidsgruppe</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Oppetid</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Datamaskin</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Vertsversjon</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Klientversjon</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Ruterversjon</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Telvo-informasjon</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkitektur</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Lisensnøkkel</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Installasjonsdato</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operativsystem</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produsent</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Hovedkort</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakker</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kjerner</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Tråder</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prosessor</translation>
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
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installert</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Minne</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 ledig)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Logiske stasjoner</translation>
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
        <translation>Brikketype</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC-type</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plassering</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Buss %1, enhet %2, funksjon %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Minnestørrelse</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Brukt minne</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Størrelse på delt minne</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Brukt delt minne</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Minnefrekvens</translation>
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
        <translation>Driverversjon</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Driverleverandør</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Drivermodell</translation>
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
        <translation>Viftehastighet</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 o/min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Maksimal viftehastighet</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Strømforbruk</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Henter informasjon...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdatering</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Gjeldende versjon:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Tilgjengelig versjon:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Beskrivelse av oppdateringen:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Laster ned oppdateringen...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Oppdater nå!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Ingen oppdateringer er tilgjengelige.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Feil ved henting av oppdateringsinformasjon.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Installer oppdateringen selv: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>En oppdatering blir lastet ned. Når nedlastingen er fullført, lukkes programmet automatisk.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Alle tilkoblede økter avsluttes. Du kan ikke opprette en tilkobling før oppdateringen er fullført.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Alle ulagrede data går tapt.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Vil du fortsette?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Det oppstod en feil under nedlasting av oppdateringen: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Den nedlastede filen er skadet.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Det oppstod en feil under installasjon av oppdateringen.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Laster ned oppdateringen</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Ser etter oppdateringer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Installerer oppdateringen. Vent litt.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>Søket etter oppdateringer mislyktes</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Ingen offentlig nøkkel for å bekrefte oppdateringer er satt opp: angi oppdateringstjenerens offentlige nøkkel i innstillingene.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Endre passord</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Gammelt passord:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nytt passord:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Nytt passord (gjenta):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Du må skrive inn det gamle passordet.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>Du skrev inn feil gammelt passord.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>Det nye passordet kan ikke være tomt.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Passordet kan ikke være tomt.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>Passordene du skrev inn, stemmer ikke overens.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Passordbeskyttelse</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>Konfigurasjonen er passordbeskyttet. Skriv inn passordet for å vise og endre konfigurasjonen.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>Du skrev inn feil passord.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Egendefinert (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Én gang om dagen</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Én gang i uken</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Én gang i måneden</translation>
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
        <translation>Ved omstart</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Hvert 5. minutt</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Hvert 30. minutt</translation>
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
        <translation>Bokstaver og sifre</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Bokstaver</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Sifre</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldri</translation>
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
        <translation>Godta tilkoblingen</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Avvis tilkoblingen</translation>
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
            <numerusform>%n minutt</numerusform>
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
        <translation>Installer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Konfigurasjonen kan ikke skrives. Kontroller at du har tilstrekkelige skriverettigheter.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Det ble angitt en ugyldig adresse til oppdateringsserveren.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Angi adressen til oppdateringsserveren.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Det ble angitt en ugyldig offentlig nøkkel.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>Det ble angitt en feil ruteradresse.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>Det ble angitt en feil offentlig nøkkel for ruteren.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Innstillingene kunne ikke skrives til den sikre databasen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Er du sikker på at du vil slette brukeren «%1»?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Brukeren kunne ikke slettes.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Det oppstod en feil under behandling av passordet.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Lagringen for innstillinger er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Eksporter (filen inneholder vertens hemmeligheter)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhet</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Ruter</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brukere</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Innkommende port:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Foretrukket videoopptak:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Oppdateringer</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Se etter og installer oppdateringer automatisk</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Se etter oppdateringer:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Oppdateringskanal:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Oppdateringsserver:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Offentlig nøkkel:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Hvis ingen oppdateringsserver er angitt, brukes standardserveren. Hvis ingen offentlig nøkkel er angitt, brukes den innebygde.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Passordbeskyttelse av innstillingene</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Endre passord</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Engangspassord</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Aktiver engangspassord</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Endre passord:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Tegn:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Antall tegn:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Bekreftelse av tilkobling</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Krev bekreftelse ved tilkobling til en datamaskin</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Automatisk bekreftelse av tilkobling etter:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Hvis ingen bruker er aktiv:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Hindre at Telvo avsluttes</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Bruk en ruter</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Offentlig nøkkel:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Legg til ny bruker</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Rediger bruker</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Slett bruker</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Hvis ingen oppdateringsserver er angitt, brukes standardserveren. Denne versjonen har ingen innebygd offentlig nøkkel: oppdateringer tilbys bare når en offentlig nøkkel er angitt.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>En ruter trengs for å koble til en datamaskin uten direkte forbindelse (omgåelse av NAT). Telvo tilbyr ingen offentlig ruter, men du kan installere din egen. Du kan laste ned ruteren fra det &lt;a href=&quot;%1&quot;&gt;offisielle nettstedet&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Bekreftelse av tilkobling</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>Brukeren %1 (%2) prøver å koble til datamaskinen din med økttypen %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Vil du tillate tilkoblingen?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>Tilkoblingen godtas automatisk om %n sekund.</numerusform>
            <numerusform>Tilkoblingen godtas automatisk om %n sekunder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>Tilkoblingen avvises automatisk om %n sekund.</numerusform>
            <numerusform>Tilkoblingen avvises automatisk om %n sekunder.</numerusform>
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
        <translation>Skjermopptaket er startet.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>Skjermopptaket er stoppet.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Hvis du avslutter Telvo, kan ingen koble til denne datamaskinen før du starter datamaskinen eller Telvo på nytt manuelt. Vil du virkelig avslutte programmet?</translation>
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
        <translation>Lagringen for innstillinger er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Ikke koblet til tjenesten</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Ruteren er deaktivert</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Kobler til ruteren...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Koblet til ruteren</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Tilkoblingsfeil</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Vis chat</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Sikkerhetslogg...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Innstillinger...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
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
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformasjon</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Hjelp på nettet...</translation>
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
        <translation>Din ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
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
        <translation>Tilgang</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>Vinduet trenger administratorrettigheter, men programmet som ber om dem (pkexec), kunne ikke startes. Installer pkexec og prøv igjen.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>Vinduet med administratorrettigheter ble avsluttet uventet. Prøv igjen; hvis det fortsetter å skje, forteller loggfilene mer.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>Vinduet trenger administratorrettigheter, men de kunne ikke innhentes: ingen autentiseringsagent i skrivebordsmiljøet svarte, eller kontoen din har ikke lov til å opptre som administrator.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Koble fra</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Lås opp musen</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Lås musen</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Lås opp tastaturet</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Lås tastaturet</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Koble fra alle</translation>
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
        <translation>Endre innstillingene for Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Autentisering kreves for å endre innstillingene for Telvo Host</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Vis sikkerhetsloggen for Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>Autentisering kreves for å vise sikkerhetsloggen for Telvo Host</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Vis systeminformasjonen for denne datamaskinen</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>Autentisering kreves for å vise systeminformasjonen for denne datamaskinen</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Installer en oppdatering av Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>Autentisering kreves for å installere en oppdatering av Telvo Host</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Viser vertens ID og passord og spør før konsoller kobler til</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Sikkerhetslogg</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fil:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Søk...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Hendelser:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Hendelse</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Tilkobling</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Frakobling</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Systeminformasjon</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Brukeregenskaper</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Passord (gjenta):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Deaktiver brukerkontoen</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Tillatte økttyper:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Merk alle</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Fjern alle merker</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Dobbeltklikk for å endre</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Brukernavnet kan ikke være tomt og kan bare inneholde bokstaver, tall og tegnene _, -, ., @. Det kan ikke bestå av bare sifre.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>Brukernavnet du skrev inn, finnes allerede.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Passordene du skrev inn, stemmer ikke overens.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Passordet kan ikke være lengre enn %n tegn.</numerusform>
            <numerusform>Passordet kan ikke være lengre enn %n tegn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Passordet kan ikke være kortere enn %n tegn.</numerusform>
            <numerusform>Passordet kan ikke være kortere enn %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Passordet du skrev inn, oppfyller ikke sikkerhetskravene!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Passordet må inneholde små og store bokstaver og tall og bør ikke være kortere enn %n tegn.</numerusform>
            <numerusform>Passordet må inneholde små og store bokstaver og tall og bør ikke være kortere enn %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Vil du skrive inn et annet passord?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Ukjent intern feil ved oppretting eller endring av en bruker.</translation>
    </message>
</context>
</TS>
