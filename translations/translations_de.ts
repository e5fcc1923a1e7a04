<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Der Einstellungsspeicher ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Anwendung ausgeblendet starten.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Einstellungen in eine Datei exportieren.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Einstellungen aus einer Datei importieren.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>Beim Import und Export keine Meldungen anzeigen.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Einstellungsdialog öffnen.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Sicherheitsprotokoll öffnen.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Update mit Administratorrechten installieren.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Update-Kanal.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Sprache der Oberfläche.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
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
        <translation>Die Quelldatei der Einstellungen existiert nicht.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Die Quelldatei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Die Quelldatei kann nicht gelesen werden: Die Datei ist beschädigt oder hat ein unbekanntes Format.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Die sichere Datenbank kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Die Systemeinstellungen können nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>Die Konfiguration wurde erfolgreich importiert.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Diese Einträge waren ungültig und wurden nicht geändert: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Die sichere Datenbank kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Die Zieldatei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Die Zieldatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>Die Konfiguration wurde erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>Die Datei enthält die Geheimnisse des Hosts: die Passwort-Verifizierer der Benutzer, den Seed-Schlüssel und den Hash des Einstellungspassworts. Bewahren Sie sie so auf, dass nur Sie sie lesen können.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>Die vorhandenen Einstellungen werden überschrieben. Fortfahren?</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nein, keine</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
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
        <translation>Nein</translation>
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
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Nennwert</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Höchstwert</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Mindestwert</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Anfangsadresse</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Endadresse</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Veröffentlichungsdatum</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM-Größe</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmware-Revision</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Mainboard</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Platine %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Inventarnummer</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Position im Gehäuse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Trägerplatine</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Benötigt Tochterplatine</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Entfernbar</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Austauschbar</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Im laufenden Betrieb tauschbar</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Gehäuse</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Gehäuse %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Schloss vorhanden</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU-Nummer</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Zustand beim Start</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Zustand des Netzteils</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Thermischer Zustand</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Sicherheitsstatus</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 HE</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Netzkabel</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Prozessoren</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Prozessor %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Sockelbezeichnung</translation>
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
        <translation>Spannung</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Externer Takt</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Maximale Geschwindigkeit</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Aktuelle Geschwindigkeit</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Anzahl Kerne</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Aktivierte Kerne</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Anzahl Threads</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Aktivierte Threads</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Teilenummer</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64-Bit-fähig</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Mehrkern</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Hardware-Thread</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Ausführungsschutz</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Erweiterte Virtualisierung</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Leistungs-/Energiesteuerung</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-Cache</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Installierte Größe</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Maximale Größe</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Betriebsmodus</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM-Typ</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Unterstützte SRAM-Typen</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Fehlerkorrekturtyp</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Assoziativität</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Gesockelt</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Anschlüsse</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Anschluss %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Anschlusstyp</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Interne Bezeichnung</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Interner Steckertyp</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Externe Bezeichnung</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Externer Steckertyp</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Systemsteckplätze</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Steckplatz %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Datenbusbreite</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Aktuelle Nutzung</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Busadresse</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V vorhanden</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V vorhanden</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Gemeinsam genutzt</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME-Signal</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Hot-Plug</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus-Signal</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurkation</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Onboard-Geräte</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Gerät %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Typinstanz</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM-Zeichenfolgen</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Zeichenfolge %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Konfigurationsoptionen</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Speicher-Arrays</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Array %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwendung</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Fehlerkorrektur</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maximale Kapazität</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Anzahl der Geräte</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Speichermodule</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Typdetail</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Bauform</translation>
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
        <translation>Konfigurierte Geschwindigkeit</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Gesamtbreite</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Datenbreite</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Mindestspannung</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Maximalspannung</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Konfigurierte Spannung</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Nichtflüchtige Größe</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Flüchtige Größe</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cache-Größe</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Logische Größe</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granularität</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Hersteller-Syndrom</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Speicher-Array-Adresse</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Geräteadresse</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Speicher-Array-Adressen</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Bereich %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Partitionsbreite</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Speichergeräteadressen</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Zeilenposition in der Partition</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Interleave-Position</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Interleave-Datentiefe</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Spannungsfühler</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Fühler %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Kühlgeräte</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Kühleinheitengruppe</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Nenndrehzahl</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 U/min</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Temperaturfühler</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Stromfühler</translation>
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
        <translation>Zusätzliche Informationen</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Zeichenfolge</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Referenziertes Handle</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Referenzierter Offset</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM-Gerät</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Hersteller-ID</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>TPM-Version</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Durch Firmware konfigurierbar</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Durch Software konfigurierbar</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Durch OEM konfigurierbar</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Zusätzliche Prozessorinformationen</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Firmware-Inventar</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Versionsformat</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Älteste unterstützte Version</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID-Format</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Abbildgröße</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Aktualisierbar</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Zugehörige Komponenten</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Komponente %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>DMI-Eigenschaften</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS-Version</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Strukturen</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Größe der Strukturen</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Fortsetzung ausstehend</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Anhalten ausstehend</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Wird ausgeführt</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Start ausstehend</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Beenden ausstehend</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Beim Booten</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Beim Systemstart</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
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
        <translation>Über</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Version: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Die Telvo-Entwickler</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Dienstinformationen</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Spenden!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Dieses Programm ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, Version 3, weitergeben und/oder verändern.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Eine Übersetzung der GNU GPL finden Sie hier:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Quellcode:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Übersetzer</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Komponenten von Drittanbietern</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafiken und Bilder</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Pfad: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Protokollverzeichnis: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Protokolldatei: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Build-Informationen</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git-Zweig: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git-Commit: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Kompilierung</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Kompilierungsdatum: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Kompilierungszeit: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versionsinformationen</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Die Telvo-Entwickler</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Die Telvo-Übersetzer</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Sprachen: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>Das Logo des Produkts von den Telvo-Entwicklern</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>Die übrigen Symbole aus dem Symbolthema der Arbeitsumgebung</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>Chat speichern...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Chat leeren</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Telvo-Chat</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Benutzer %1 hat den Chat betreten (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Benutzer %1 hat den Chat verlassen (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 schreibt...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Benutzer %1 ist nicht angemeldet (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Benutzer %1 ist angemeldet (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Keine verbundenen Benutzer (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Die Nachricht ist zu lang. Die maximale Länge beträgt %n Zeichen.</numerusform>
            <numerusform>Die Nachricht ist zu lang. Die maximale Länge beträgt %n Zeichen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Drucken (Strg+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Aktualisieren (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML-Datei</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-Datei (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Die Datei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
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
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Grafikkarten</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Energieoptionen</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Prozesse</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Netzwerkadapter</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Routen</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Netzwerkfreigaben</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Geöffnete Dateien</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Umgebungsvariablen</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Ereignisprotokolle</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Benutzergruppen</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Herausgeber</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Mit Google suchen</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Prozessname</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Lokale Adresse</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Lokaler Port</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Remote-Adresse</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Remote-Port</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Prozessoreigenschaften</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Befehlssatz</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Sicherheitsfunktionen</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Energieverwaltungsfunktionen</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Virtualisierungsfunktionen</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Weitere Funktionen</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Sockel</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Physische Kerne</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logische Kerne</translation>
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
        <translation>L%1-Datencache</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1-Befehlscache</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-Cache</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Assoziativität</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Vollassoziativ</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-fach</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Zeilengröße</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Gemeinsam genutzt von</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 Threads</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Treiberhersteller</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Mit Google suchen</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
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
        <translation>Ausführbare Datei</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmware-Revision</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Bustyp</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Medientyp</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Halbleiter (SSD)</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Rotierend</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 U/min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cache-Größe</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Entfernbar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Ereignistyp</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Ereignis-ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Überprüfung erfolgreich</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Überprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Produktschlüssel</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Lizenzversion</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Lizenztyp</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Unbekanntes Feld</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Nein</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Basisverzeichnis</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Passwort abgelaufen</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Passwort läuft nie ab</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Letzte Anmeldung</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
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
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Bildschirmname</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Herstellername</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Bildschirm-ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID-Version</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Herstellungsdatum</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Woche %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Abbildgröße</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Bildschirmdiagonale</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Horizontalfrequenz</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Vertikalfrequenz</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Pixeltakt</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Maximaler Pixeltakt</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Eingangssignaltyp</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Unterstützte Funktionen</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Unterstützte Videomodi</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Adaptername</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Schnittstellentyp</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Verbindungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP aktiviert</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP-Server</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP-Server Nr. %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Adresse Nr. %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Gateway Nr. %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Lokaler Pfad</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Aktuelle Verbindungen</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Maximale Verbindungen</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Unbegrenzt</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Anzahl Sperren</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Netzstrom</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Kein Akku</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Stromquelle</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Akkustatus</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Akkuladung in Prozent</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Laufzeit bei voller Ladung</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Verbleibende Akkulaufzeit</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Herstellungsdatum</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Eindeutige ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Nennkapazität</translation>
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
        <translation>Kapazität bei voller Ladung</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Verschleiß</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Aktuelle Kapazität</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Wird entladen</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Am Netz</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Akku Nr. %1</translation>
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
        <translation>Nein</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Gemeinsam genutzt</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Freigabename</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Anzahl Aufträge</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sitzungs-ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Unbekannter Prozess</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Leerlaufprozess</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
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
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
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
        <translation>Ausführbare Datei</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Schlechtester</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Rohwert</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Zustandsdaten</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Immer bestanden</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Wert ist normal</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Warnung. Wert deutet auf bevorstehenden Ausfall</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Warnung. Wert ist nicht normal</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Die Reservekapazität liegt unter dem Schwellenwert</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Die Temperatur liegt außerhalb des Betriebsbereichs</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Die Zuverlässigkeit ist beeinträchtigt</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Das Medium ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Die Sicherung des flüchtigen Speichers ist ausgefallen</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Der persistente Speicherbereich ist unzuverlässig</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritische Warnung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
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
        <translation>Verfügbare Reserve</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Schwellenwert der verfügbaren Reserve</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Verbrauchter Anteil</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Gelesene Daten</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Geschriebene Daten</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Lesebefehle des Hosts</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Schreibbefehle des Hosts</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Belegtzeit des Controllers</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Einschaltvorgänge</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Betriebsstunden</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Unsichere Abschaltungen</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Medienfehler</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Einträge im Fehlerprotokoll</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Zeit mit Warntemperatur</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Zeit mit kritischer Temperatur</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Unbekanntes Attribut</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domäne</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Arbeitsgruppe</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Host-Version</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client-Version</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Router-Version</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Telvo-Informationen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Lizenzschlüssel</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Installationsdatum</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Mainboard</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Sockel</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kerne</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 frei)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Logische Laufwerke</translation>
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
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Adapterbezeichnung</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS-Bezeichnung</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Chiptyp</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC-Typ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Bus %1, Gerät %2, Funktion %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Speichergröße</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Belegter Speicher</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Größe des gemeinsamen Speichers</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Belegter gemeinsamer Speicher</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Speichertakt</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Treiberdatum</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Treiberversion</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Treiberanbieter</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Treibermodell</translation>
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
        <translation>Maximale Temperatur</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Lüfterdrehzahl</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 U/min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Maximale Lüfterdrehzahl</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Leistungsaufnahme</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Informationen werden abgerufen...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Verfügbare Version:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Beschreibung des Updates:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Update wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Jetzt aktualisieren!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Keine Updates verfügbar.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Fehler beim Abrufen der Update-Informationen.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Installieren Sie das Update selbst: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Ein Update wird heruntergeladen. Nach Abschluss des Downloads wird die Anwendung automatisch geschlossen.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Alle verbundenen Sitzungen werden beendet. Bis das Update abgeschlossen ist, kann keine Verbindung hergestellt werden.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Alle nicht gespeicherten Daten gehen verloren.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Beim Herunterladen des Updates ist ein Fehler aufgetreten: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Die heruntergeladene Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Beim Installieren des Updates ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Update wird heruntergeladen</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Das Update wird installiert. Bitte warten.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Es ist kein öffentlicher Schlüssel zum Prüfen von Updates eingerichtet: Geben Sie in den Einstellungen den öffentlichen Schlüssel des Update-Servers an.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Altes Passwort:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Neues Passwort (Wiederholung):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Sie müssen Ihr altes Passwort eingeben.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>Das alte Passwort ist falsch.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>Das neue Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>Die eingegebenen Passwörter stimmen nicht überein.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Passwortschutz</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>Die Konfiguration ist durch ein Passwort geschützt. Geben Sie das Passwort ein, um die Konfiguration anzuzeigen und zu ändern.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>Das eingegebene Passwort ist falsch.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Benutzerdefiniert (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Einmal täglich</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Einmal wöchentlich</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Einmal monatlich</translation>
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
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>Beim Neustart</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Alle 5 Minuten</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Alle 30 Minuten</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>Jede Stunde</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Alle 6 Stunden</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Alle 12 Stunden</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Buchstaben und Ziffern</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 Sekunden</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 Sekunden</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 Sekunden</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 Sekunden</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>Verbindung annehmen</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Verbindung ablehnen</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>alle %n Tage</numerusform>
            <numerusform>alle %n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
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
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Die Konfiguration kann nicht geschrieben werden. Stellen Sie sicher, dass Sie ausreichende Schreibrechte haben.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Die eingegebene Adresse des Update-Servers ist ungültig.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Geben Sie die Adresse des Update-Servers ein.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Der eingegebene öffentliche Schlüssel ist ungültig.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>Die eingegebene Router-Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>Der eingegebene öffentliche Schlüssel des Routers ist ungültig.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Die Einstellungen konnten nicht in die sichere Datenbank geschrieben werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Möchten Sie den Benutzer „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Der Benutzer konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Beim Verarbeiten des Passworts ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Der Einstellungsspeicher ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Exportieren (die Datei enthält die Geheimnisse des Hosts)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Eingehender Port:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Bevorzugte Bildschirmaufnahme:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Updates automatisch suchen und installieren</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Nach Updates suchen:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Update-Kanal:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Update-Server:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Öffentlicher Schlüssel:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Ist kein Update-Server angegeben, wird der Standardserver verwendet. Ist kein öffentlicher Schlüssel angegeben, wird der eingebaute verwendet.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Passwortschutz der Einstellungen</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Einmalpasswort</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Einmalpasswort aktivieren</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Passwort ändern:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Zeichen:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Anzahl der Zeichen:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Verbindungsbestätigung</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Bestätigung verlangen, wenn sich jemand mit dem Computer verbindet</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Verbindung automatisch bestätigen nach:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Wenn kein Benutzer aktiv ist:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Beenden von Telvo verhindern</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Router verwenden</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Öffentlicher Schlüssel:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Neuen Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Benutzer bearbeiten</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Ist kein Update-Server angegeben, wird der Standardserver verwendet. Dieser Build hat keinen eingebauten öffentlichen Schlüssel: Updates werden nur angeboten, wenn ein öffentlicher Schlüssel angegeben ist.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>Ein Router wird benötigt, um einen Computer ohne direkte Verbindung zu erreichen (NAT-Umgehung). Telvo stellt keinen öffentlichen Router bereit, Sie können aber Ihren eigenen einrichten. Den Router können Sie von der &lt;a href=&quot;%1&quot;&gt;offiziellen Website&lt;/a&gt; herunterladen.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Verbindungsbestätigung</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>Benutzer %1 (%2) möchte sich mit Ihrem Computer verbinden, Sitzungstyp: %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Verbindung zulassen?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>Die Verbindung wird nach %n Sekunde automatisch angenommen.</numerusform>
            <numerusform>Die Verbindung wird nach %n Sekunden automatisch angenommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>Die Verbindung wird nach %n Sekunde automatisch abgelehnt.</numerusform>
            <numerusform>Die Verbindung wird nach %n Sekunden automatisch abgelehnt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>Die Bildschirmaufzeichnung hat begonnen.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>Die Bildschirmaufzeichnung wurde beendet.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Wenn Sie Telvo beenden, kann sich niemand mehr mit diesem Computer verbinden, bis Sie den Computer oder Telvo wieder von Hand starten. Möchten Sie die Anwendung wirklich beenden?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>IP-Adressen:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Der Einstellungsspeicher ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Nicht mit dem Dienst verbunden</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Router ist deaktiviert</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Verbindung zum Router wird hergestellt...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Mit dem Router verbunden</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Chat anzeigen</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Sicherheitsprotokoll...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Online-Hilfe...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>Über das System</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>Ihre ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>Das Fenster benötigt Administratorrechte, aber das Programm, das sie anfordert (pkexec), konnte nicht gestartet werden. Installieren Sie pkexec und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>Das Fenster mit Administratorrechten wurde unerwartet beendet. Versuchen Sie es erneut; passiert es wieder, geben die Protokolldateien mehr Auskunft.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>Das Fenster benötigt Administratorrechte, die aber nicht erlangt werden konnten: Kein Authentifizierungsagent der Arbeitsumgebung hat geantwortet, oder Ihr Konto darf nicht als Administrator handeln.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Maus freigeben</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Maus sperren</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Tastatur freigeben</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Tastatur sperren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Alle trennen</translation>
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
        <translation>Einstellungen von Telvo Host ändern</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Zum Ändern der Einstellungen von Telvo Host ist eine Authentifizierung erforderlich</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Sicherheitsprotokoll von Telvo Host anzeigen</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>Zum Anzeigen des Sicherheitsprotokolls von Telvo Host ist eine Authentifizierung erforderlich</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Systeminformationen dieses Computers anzeigen</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>Zum Anzeigen der Systeminformationen dieses Computers ist eine Authentifizierung erforderlich</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Ein Update von Telvo Host installieren</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>Zum Installieren eines Updates von Telvo Host ist eine Authentifizierung erforderlich</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Zeigt die ID und das Passwort des Hosts an und fragt, bevor sich Konsolen verbinden</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Sicherheitsprotokoll</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Ereignisse:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Verzeichnis öffnen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Trennung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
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
        <translation>Systeminformationen</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Benutzereigenschaften</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Passwort (Wiederholung):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Benutzerkonto deaktivieren</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Erlaubte Sitzungstypen:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Zum Ändern doppelklicken</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Der Benutzername darf nicht leer sein und nur Buchstaben, Ziffern sowie die Zeichen _, -, ., @ enthalten. Er darf nicht nur aus Ziffern bestehen.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>Der eingegebene Benutzername existiert bereits.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Die eingegebenen Passwörter stimmen nicht überein.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Das Passwort darf nicht länger als %n Zeichen sein.</numerusform>
            <numerusform>Das Passwort darf nicht länger als %n Zeichen sein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Das Passwort darf nicht kürzer als %n Zeichen sein.</numerusform>
            <numerusform>Das Passwort darf nicht kürzer als %n Zeichen sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Das eingegebene Passwort erfüllt die Sicherheitsanforderungen nicht!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Das Passwort muss Klein- und Großbuchstaben sowie Ziffern enthalten und sollte mindestens %n Zeichen lang sein.</numerusform>
            <numerusform>Das Passwort muss Klein- und Großbuchstaben sowie Ziffern enthalten und sollte mindestens %n Zeichen lang sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Möchten Sie ein anderes Passwort eingeben?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Unbekannter interner Fehler beim Anlegen oder Ändern eines Benutzers.</translation>
    </message>
</context>
</TS>
