<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>De opslag van de instellingen is niet beschikbaar.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Het programma verborgen starten.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Parameters naar een bestand exporteren.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Parameters uit een bestand importeren.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>Geen meldingen tonen tijdens importeren en exporteren.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Het instellingenvenster openen.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Het beveiligingslogboek openen.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Een update installeren met beheerdersrechten.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Updatekanaal.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Taal van de interface.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeeminformatie</translation>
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
        <translation>Het bronbestand met instellingen bestaat niet.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Kan het bronbestand niet openen.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Kan het bronbestand niet lezen: het bestand is beschadigd of heeft een onbekende indeling.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Kan de beveiligde database niet schrijven.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Kan de systeeminstellingen niet schrijven.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>De configuratie is geïmporteerd.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Deze items waren ongeldig en zijn niet gewijzigd: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Kan de beveiligde database niet lezen.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Kan het doelbestand niet openen.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Kan het doelbestand niet schrijven.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>De configuratie is geëxporteerd.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>Het bestand bevat de geheimen van de host: de wachtwoordverificatoren van de gebruikers, de seed-sleutel en de hash van het instellingenwachtwoord. Bewaar het op een plek waar alleen u het kunt lezen.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>De bestaande instellingen worden overschreven. Doorgaan?</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja op alles</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nee op alles</translation>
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
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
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
        <translation>Nee</translation>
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
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Nominale waarde</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Maximumwaarde</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Minimumwaarde</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerantie</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Nauwkeurigheid</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Beginadres</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Eindadres</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Releasedatum</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM-grootte</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisie</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmwarerevisie</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Kenmerken</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Moederbord</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Bord %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Inventarisnummer</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Locatie in behuizing</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Hostbord</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Vereist dochterbord</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Verwijderbaar</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Vervangbaar</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Hot-swappable</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Functies</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Behuizing</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Behuizing %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Slot aanwezig</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU-nummer</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Status bij opstarten</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Status voeding</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Thermische status</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Beveiligingsstatus</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Voedingskabels</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Processors</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Processor %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Socketaanduiding</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Sockettype</translation>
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
        <translation>Spanning</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Externe klok</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Maximale snelheid</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Huidige snelheid</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Aantal cores</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Ingeschakelde cores</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Aantal threads</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Ingeschakelde threads</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Onderdeelnummer</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64-bits</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Multicore</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Hardwarethread</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Uitvoeringsbeveiliging</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Uitgebreide virtualisatie</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Energie-/prestatiebeheer</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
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
        <translation>Geïnstalleerde grootte</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Maximale grootte</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Bedrijfsmodus</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM-type</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Ondersteunde SRAM-typen</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Type foutcorrectie</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativiteit</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>In socket</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Poortconnectoren</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Poort %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Poorttype</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Interne aanduiding</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Type interne connector</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Externe aanduiding</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Type externe connector</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Systeemsleuven</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Sleuf %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Aanduiding</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Breedte databus</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Huidig gebruik</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Busadres</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Levert 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Levert 3,3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Gedeeld</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME-signaal</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Hot-plug</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus-signaal</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurcatie</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Ingebouwde apparaten</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Apparaat %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Type-instantie</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM-tekenreeksen</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Tekenreeks %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Configuratieopties</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Optie %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Geheugenarrays</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Array %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Foutcorrectie</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maximale capaciteit</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Aantal apparaten</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Geheugenmodules</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Typedetail</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Vormfactor</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technologie</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Geconfigureerde snelheid</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Totale breedte</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Databreedte</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Minimale spanning</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Maximale spanning</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Geconfigureerde spanning</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Niet-vluchtige grootte</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Vluchtige grootte</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cachegrootte</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Logische grootte</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Geheugenfouten</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granulariteit</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bewerking</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Fabrikantsyndroom</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Adres geheugenarray</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Apparaatadres</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Adressen geheugenarrays</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Bereik %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Partitiebreedte</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Adressen geheugenmodules</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Rijpositie in partitie</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Interleavepositie</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Interleave-datadiepte</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Spanningssensoren</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sensor %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Koelapparaten</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Groep koeleenheden</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Nominaal toerental</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 tpm</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Temperatuursensoren</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Stroomsensoren</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Systeemstart</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Opstartstatus</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Aanvullende informatie</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Item %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Tekenreeks</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Verwezen handle</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Verwezen offset</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM-apparaat</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Fabrikant-ID</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>TPM-versie</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Configureerbaar via firmware</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Configureerbaar via software</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Configureerbaar door OEM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Aanvullende processorinformatie</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architectuur</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Firmware-inventaris</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Versie-indeling</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Laagst ondersteunde versie</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID-indeling</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Image-grootte</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Bij te werken</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Schrijfbeveiligd</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Bijbehorende onderdelen</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Onderdeel %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>DMI-eigenschappen</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS-versie</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Structuren</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Grootte structuren</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Hervatten in behandeling</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Onderbreken in behandeling</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Onderbroken</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Starten in behandeling</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Stoppen in behandeling</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Bij opstarten</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Bij systeemstart</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versie: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) De ontwikkelaars van Telvo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Service-informatie</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Doneren!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Dit programma is vrije software: u mag het verspreiden en/of wijzigen onder de voorwaarden van de GNU General Public License zoals gepubliceerd door de Free Software Foundation, versie 3.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Een vertaling van de GNU GPL vindt u hier:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Koppelingen</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Startpagina:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Broncode:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Ontwikkelaars</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Vertalers</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Onderdelen van derden</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Pad: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Logboekmap: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Logboekbestand: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Build-informatie</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git-branch: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git-commit: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Compilatie</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Compilatiedatum: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Compilatietijd: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versie-informatie</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>De ontwikkelaars van Telvo</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>De vertalers van Telvo</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Talen: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>Het logo van het product door de ontwikkelaars van Telvo</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>De overige pictogrammen uit het pictogramthema van het bureaublad</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>Chat opslaan...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Chat wissen</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Telvo-chat</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Bericht verzenden</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Hulpmiddelen</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Gebruiker %1 neemt deel aan de chat (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Gebruiker %1 heeft de chat verlaten (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 typt...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Gebruiker %1 is niet aangemeld (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Gebruiker %1 is aangemeld (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Geen verbonden gebruikers (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Kan het bestand niet openen om te schrijven.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Kan het bestand niet schrijven.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Het bericht is te lang. De maximale lengte is %n teken.</numerusform>
            <numerusform>Het bericht is te lang. De maximale lengte is %n tekens.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Opslaan (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Afdrukken (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Vernieuwen (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML-bestand</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-bestand (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Kan het bestand niet opslaan: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Overzicht</translation>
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
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Besturingssysteem</translation>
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
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Videokaarten</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Beeldschermen</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Printers</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Energiebeheer</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Programma&apos;s</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Stuurprogramma&apos;s</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processen</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenties</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Netwerkadapters</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Netwerkshares</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Geopende bestanden</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Omgevingsvariabelen</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Gebeurtenislogboeken</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Gebruikersgroepen</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Uitgever</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Zoeken met Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Procesnaam</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Lokaal adres</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Lokale poort</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Extern adres</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Externe poort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Processoreigenschappen</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Instructieset</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Beveiligingsfuncties</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Energiebeheerfuncties</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Virtualisatiefuncties</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Overige functies</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fysieke cores</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logische cores</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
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
        <translation>L%1-instructiecache</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-cache</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativiteit</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Volledig associatief</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-weg</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Regelgrootte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Gedeeld door</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 threads</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Fabrikant stuurprogramma</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Apparaat-ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Zoeken met Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Opstarttype</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Uitvoerbaar bestand</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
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
        <translation>Firmwarerevisie</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Bustype</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Mediatype</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Solid-state</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Roterend</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Rotatiesnelheid</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 tpm</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cachegrootte</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Verwijderbaar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Eerste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Type gebeurtenissen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Gebeurtenis-ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Controle geslaagd</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Controle mislukt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Eigenaar</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisatie</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Productcode</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Product-ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Licentieversie</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Licentietype</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Onbekend veld</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Volledige naam</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Thuismap</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Wachtwoord verlopen</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Wachtwoord verloopt nooit</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Laatste aanmelding</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>Analoog</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitaal</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Naam beeldscherm</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Naam fabrikant</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Beeldscherm-ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID-versie</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Productiedatum</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Week %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Image-grootte</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Diagonaal</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Horizontale frequentie</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Verticale frequentie</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Pixelklok</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Maximale pixelklok</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Type ingangssignaal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Ondersteunde functies</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Ondersteunde videomodi</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Adapternaam</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Interfacetype</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Verbindingssnelheid</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-adres</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP ingeschakeld</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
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
        <translation>Adres</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Adres nr. %1</translation>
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
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Lokaal pad</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Huidig gebruik</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Maximaal gebruik</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Onbeperkt</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Bestandspad</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Aantal vergrendelingen</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Accu</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Netstroom</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritiek</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Opladen</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Geen accu</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Stroombron</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Accustatus</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Accuniveau in procent</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Gebruiksduur bij volle accu</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Resterende gebruiksduur</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Productiedatum</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Unieke ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Ontwerpcapaciteit</translation>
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
        <translation>Capaciteit bij volle lading</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Slijtage</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Huidige capaciteit</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Ontladen</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Aangesloten op netstroom</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Accu nr. %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Stuurprogramma</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Gedeeld</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Sharenaam</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Aantal taken</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessie-ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Onbekend proces</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Systeem-inactiviteitsproces</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Bestemming</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masker</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metriek</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Opstarttype</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Uitvoerbaar bestand</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Kenmerk</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Slechtste</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ruw</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Gezondheidsgegevens</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Altijd geslaagd</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Waarde is normaal</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Waarschuwing. Waarde wijst op naderend defect</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Waarschuwing. Waarde is niet normaal</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>De reservecapaciteit ligt onder de drempel</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>De temperatuur valt buiten het werkbereik</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>De betrouwbaarheid is verminderd</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Het medium is alleen-lezen</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Het back-upapparaat van het vluchtige geheugen is defect</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Het persistente geheugengebied is onbetrouwbaar</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritieke waarschuwing</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Temperatuursensor %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Beschikbare reserve</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Drempel beschikbare reserve</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Percentage gebruikt</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Gelezen gegevens</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Geschreven gegevens</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Leesopdrachten van de host</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Schrijfopdrachten van de host</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Bezettijd van de controller</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Aan/uit-cycli</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Inschakeltijd</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Onveilige uitschakelingen</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Mediumfouten</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Items in foutenlogboek</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Tijd op waarschuwingstemperatuur</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Tijd op kritieke temperatuur</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Onbekend kenmerk</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domein</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Werkgroep</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Actieve tijd</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Hostversie</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Clientversie</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Routerversie</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Telvo-informatie</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architectuur</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Licentiesleutel</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Installatiedatum</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Moederbord</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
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
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 vrij)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Logische stations</translation>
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
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Adaptertekenreeks</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS-tekenreeks</translation>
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
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Bus %1, apparaat %2, functie %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Geheugengrootte</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Gebruikt geheugen</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Grootte gedeeld geheugen</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Gebruikt gedeeld geheugen</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Geheugenfrequentie</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Datum stuurprogramma</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Versie stuurprogramma</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Leverancier stuurprogramma</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Model stuurprogramma</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Maximale temperatuur</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Ventilatorsnelheid</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 tpm</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Maximale ventilatorsnelheid</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Stroomverbruik</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Informatie ophalen...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Huidige versie:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Beschikbare versie:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Beschrijving van de update:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Update wordt gedownload...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Nu bijwerken!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Geen updates beschikbaar.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Fout bij het ophalen van de update-informatie.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Installeer de update zelf: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Er wordt een update gedownload. Na het downloaden wordt het programma automatisch gesloten.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Alle verbonden sessies worden beëindigd. Tot de update klaar is, kunt u geen verbinding maken.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Alle niet-opgeslagen gegevens gaan verloren.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Doorgaan?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Er is een fout opgetreden bij het downloaden van de update: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Het gedownloade bestand is beschadigd.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Er is een fout opgetreden bij het installeren van de update.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>De update wordt geïnstalleerd. Even geduld.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>Zoeken naar updates is mislukt</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Er is geen openbare sleutel ingesteld om updates mee te controleren: geef in de instellingen de openbare sleutel van de updateserver op.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Oud wachtwoord:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nieuw wachtwoord:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Nieuw wachtwoord (herhalen):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>U moet uw oude wachtwoord invoeren.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>Het ingevoerde oude wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>Het nieuwe wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Wachtwoordbeveiliging</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>De configuratie is met een wachtwoord beveiligd. Voer het wachtwoord in om de configuratie te bekijken en te wijzigen.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>Het ingevoerde wachtwoord is onjuist.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Aangepast (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Eenmaal per dag</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Eenmaal per week</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Eenmaal per maand</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabiel</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bèta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>Bij herstart</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Elke 5 minuten</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Elke 30 minuten</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>Elk uur</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Elke 6 uur</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Elke 12 uur</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Letters en cijfers</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cijfers</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 seconden</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 seconden</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 seconden</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 seconden</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>Verbinding accepteren</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Verbinding weigeren</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>elke %n dag</numerusform>
            <numerusform>elke %n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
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
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Kan de configuratie niet schrijven. Controleer of u voldoende schrijfrechten hebt.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Het ingevoerde adres van de updateserver is ongeldig.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Voer het adres van de updateserver in.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>De ingevoerde openbare sleutel is ongeldig.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>Het ingevoerde routeradres is onjuist.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>De ingevoerde openbare sleutel van de router is onjuist.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Kan de instellingen niet naar de beveiligde database schrijven.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u gebruiker &apos;%1&apos; wilt verwijderen?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Kan de gebruiker niet verwijderen.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Er is een fout opgetreden bij het verwerken van het wachtwoord.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>De opslag van de instellingen is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>JSON-bestanden (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Exporteren (het bestand bevat de geheimen van de host)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Inkomende poort:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Voorkeur voor schermopname:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Automatisch zoeken naar updates en installeren</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Zoeken naar updates:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Updatekanaal:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Updateserver:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Openbare sleutel:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Als er geen updateserver is opgegeven, wordt de standaardserver gebruikt. Als er geen openbare sleutel is opgegeven, wordt de ingebouwde gebruikt.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Wachtwoordbeveiliging van de instellingen</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Eenmalig wachtwoord</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Eenmalig wachtwoord inschakelen</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Wachtwoord wijzigen:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Tekens:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Aantal tekens:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Verbindingsbevestiging</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Bevestiging vragen bij verbinding met de computer</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Verbinding automatisch bevestigen na:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Als er geen actieve gebruiker is:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Afsluiten van Telvo voorkomen</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Een router gebruiken</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Openbare sleutel:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Nieuwe gebruiker toevoegen</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Gebruiker bewerken</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Als er geen updateserver is opgegeven, wordt de standaardserver gebruikt. Deze build heeft geen ingebouwde openbare sleutel: updates worden alleen aangeboden als er een openbare sleutel is opgegeven.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>Een router is nodig om verbinding te maken met een computer zonder directe verbinding (NAT omzeilen). Telvo biedt geen openbare router, maar u kunt er zelf een installeren. U kunt de router downloaden van de &lt;a href=&quot;%1&quot;&gt;officiële website&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Verbindingsbevestiging</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>Gebruiker %1 (%2) probeert verbinding te maken met uw computer met sessietype %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Verbinding toestaan?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>De verbinding wordt over %n seconde automatisch geaccepteerd.</numerusform>
            <numerusform>De verbinding wordt over %n seconden automatisch geaccepteerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>De verbinding wordt over %n seconde automatisch geweigerd.</numerusform>
            <numerusform>De verbinding wordt over %n seconden automatisch geweigerd.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Weergeven</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>De schermopname is gestart.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>De schermopname is gestopt.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Als u Telvo afsluit, kan er geen verbinding meer met deze computer worden gemaakt totdat u de computer of Telvo weer handmatig start. Weet u zeker dat u het programma wilt afsluiten?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>IP-adressen:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>De opslag van de instellingen is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Niet verbonden met de service</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Router is uitgeschakeld</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Verbinden met router...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Verbonden met router</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Verbindingsfout</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Chat weergeven</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Beveiligingslogboek...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeeminformatie</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Online help...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>Over het systeem</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>Uw ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>Het venster heeft beheerdersrechten nodig, maar het programma dat erom vraagt (pkexec) kon niet worden gestart. Installeer pkexec en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>Het venster met beheerdersrechten is onverwacht afgesloten. Probeer het opnieuw; blijft het gebeuren, dan vertellen de logbestanden meer.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>Het venster heeft beheerdersrechten nodig, maar die konden niet worden verkregen: geen authenticatieagent van het bureaublad reageerde, of uw account mag niet als beheerder optreden.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Muis ontgrendelen</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Muis vergrendelen</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Toetsenbord ontgrendelen</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Toetsenbord vergrendelen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Alle verbindingen verbreken</translation>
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
        <translation>De instellingen van Telvo Host wijzigen</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Voor het wijzigen van de instellingen van Telvo Host is authenticatie vereist</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Het beveiligingslogboek van Telvo Host bekijken</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>Voor het bekijken van het beveiligingslogboek van Telvo Host is authenticatie vereist</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>De systeeminformatie van deze computer bekijken</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>Voor het bekijken van de systeeminformatie van deze computer is authenticatie vereist</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Een update van Telvo Host installeren</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>Voor het installeren van een update van Telvo Host is authenticatie vereist</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Toont de ID en het wachtwoord van de host en vraagt het voordat consoles verbinding maken</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Beveiligingslogboek</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Gebeurtenissen:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Verbreking</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Systeeminformatie</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Gebruikerseigenschappen</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Wachtwoord (herhalen):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Gebruikersaccount uitschakelen</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Toegestane sessietypen:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alles aanvinken</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Alles uitvinken</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Dubbelklik om te wijzigen</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>De gebruikersnaam mag niet leeg zijn en mag alleen letters, cijfers en de tekens _, -, ., @ bevatten. Hij mag niet alleen uit cijfers bestaan.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>De ingevoerde gebruikersnaam bestaat al.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Het wachtwoord mag niet langer zijn dan %n teken.</numerusform>
            <numerusform>Het wachtwoord mag niet langer zijn dan %n tekens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Het wachtwoord mag niet korter zijn dan %n teken.</numerusform>
            <numerusform>Het wachtwoord mag niet korter zijn dan %n tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Het ingevoerde wachtwoord voldoet niet aan de beveiligingseisen!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Het wachtwoord moet kleine letters, hoofdletters en cijfers bevatten en minstens %n teken lang zijn.</numerusform>
            <numerusform>Het wachtwoord moet kleine letters, hoofdletters en cijfers bevatten en minstens %n tekens lang zijn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Wilt u een ander wachtwoord invoeren?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Onbekende interne fout bij het maken of wijzigen van een gebruiker.</translation>
    </message>
</context>
</TS>
