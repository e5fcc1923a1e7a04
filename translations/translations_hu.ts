<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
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
            <numerusform>%n másodperc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n perc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n óra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n nap</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>A beállítások tárolója nem érhető el.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Az alkalmazás indítása rejtve.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Paraméterek exportálása fájlba.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Paraméterek importálása fájlból.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>Ne jelenjenek meg üzenetek importálás és exportálás közben.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>A beállítások párbeszédablak megnyitása.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>A biztonsági napló megnyitása.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Frissítés telepítése rendszergazdai jogokkal.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Frissítési csatorna.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>A felület nyelve.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Megerősítés</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Asztal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Rendszerinformáció</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation>A forrás beállításfájl nem létezik.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>A forrásfájl nem nyitható meg.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>A forrásfájl nem olvasható: a fájl sérült, vagy ismeretlen a formátuma.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>A biztonságos adatbázis nem írható.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>A rendszerbeállítások nem írhatók.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>A konfiguráció importálása sikerült.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Ezek a bejegyzések érvénytelenek voltak, és nem változtak: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>A biztonságos adatbázis nem olvasható.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>A célfájl nem nyitható meg.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>A célfájl nem írható.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>A konfiguráció exportálása sikerült.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>A fájl a gép titkait tartalmazza: a felhasználók jelszó-ellenőrzőit, a magkulcsot és a beállítási jelszó kivonatát. Olyan helyen tárolja, ahol csak Ön olvashatja.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>A meglévő beállítások felülíródnak. Folytatja?</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Elvetés</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Összes mentése</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Igen, mindre</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nem, mindre</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Táblázat</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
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
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Hely</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Névleges érték</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Legnagyobb érték</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Legkisebb érték</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tűrés</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Pontosság</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Kezdőcím</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Végcím</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Gyártó</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Kiadás dátuma</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM mérete</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revízió</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmware-revízió</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Jellemzők</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Alaplap</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>%1. kártya</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Gyártó</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Termék</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Leltári szám</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Hely a házban</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Hordozókártya</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Leánykártyát igényel</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Eltávolítható</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Cserélhető</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Üzem közben cserélhető</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkciók</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Ház</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>%1. ház</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Zár van</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU-szám</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Állapot indításkor</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Tápegység állapota</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Hőállapot</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Biztonsági állapot</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Tápkábelek</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Processzorok</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>%1. processzor</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Telepítve</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Család</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Foglalat megnevezése</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Foglalat</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Foglalat típusa</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Feszültség</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Külső órajel</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Legnagyobb sebesség</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Aktuális sebesség</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Magok száma</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Engedélyezett magok</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Szálak száma</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Engedélyezett szálak</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Cikkszám</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64 bites</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Többmagos</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Hardveres szál</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Végrehajtásvédelem</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Továbbfejlesztett virtualizáció</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Energia-/teljesítményvezérlés</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Gyorsítótárak</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 gyorsítótár</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Telepített méret</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Legnagyobb méret</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Működési mód</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM típusa</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Támogatott SRAM-típusok</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Hibajavítás típusa</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asszociativitás</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Foglalatban</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Portcsatlakozók</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>%1. port</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Port típusa</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Belső megnevezés</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Belső csatlakozó típusa</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Külső megnevezés</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Külső csatlakozó típusa</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Rendszerbővítőhelyek</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>%1. bővítőhely</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Megnevezés</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Adatbusz szélessége</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Aktuális használat</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Buszcím</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V-ot biztosít</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V-ot biztosít</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Megosztott</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME-jel</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Üzem közbeni csatlakoztatás</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus-jel</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurkáció</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Alaplapi eszközök</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>%1. eszköz</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Típuspéldány</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM-karakterláncok</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>%1. karakterlánc</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Konfigurációs beállítások</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>%1. beállítás</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Memóriatömbök</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>%1. tömb</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Használat</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Hibajavítás</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Legnagyobb kapacitás</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Eszközök száma</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Memóriaeszközök</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Típus részletei</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Kialakítás</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technológia</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Beállított sebesség</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Teljes szélesség</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Adatszélesség</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Legkisebb feszültség</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Legnagyobb feszültség</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Beállított feszültség</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-verzió</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Nem felejtő méret</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Felejtő méret</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Gyorsítótár mérete</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Logikai méret</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Memóriahibák</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>%1. rekord</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Részletesség</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Gyártói szindróma</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Memóriatömb címe</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Eszköz címe</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bájt</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Memóriatömbök címei</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>%1. tartomány</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Tömb</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Partíció szélessége</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Memóriaeszközök címei</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Eszköz</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Sorpozíció a partícióban</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Átlapolási pozíció</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Átlapolt adatmélység</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Feszültségérzékelők</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>%1. érzékelő</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Hűtőeszközök</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Hűtőegység-csoport</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Névleges fordulatszám</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 ford./perc</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Hőmérséklet-érzékelők</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Áramérzékelők</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Rendszerindítás</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Indítási állapot</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>További információk</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>%1. bejegyzés</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Karakterlánc</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Hivatkozott leíró</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Hivatkozott eltolás</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM-eszköz</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Gyártóazonosító</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>TPM-verzió</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Firmware-rel konfigurálható</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Szoftverrel konfigurálható</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>OEM által konfigurálható</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>További processzorinformációk</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processzor</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektúra</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Firmware-leltár</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>%1. firmware</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Verzió formátuma</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Legrégebbi támogatott verzió</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Azonosító formátuma</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Lemezkép mérete</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Frissíthető</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Írásvédett</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Kapcsolódó összetevők</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>%1. összetevő</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>DMI-tulajdonságok</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS-verzió</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Struktúrák</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Struktúrák mérete</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Folytatás függőben</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Szüneteltetés függőben</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Szüneteltetve</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Fut</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Indítás függőben</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Leállítás függőben</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Leállítva</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Rendszertöltéskor</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Rendszerindításkor</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Sötét</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Világos</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Verzió: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) A Telvo fejlesztői</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Szolgáltatásinformációk</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Adományozás!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Ez a program szabad szoftver: a Free Software Foundation által közzétett GNU General Public License 3. verziójának feltételei szerint terjesztheti és/vagy módosíthatja.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>A GNU GPL licenc fordítása itt érhető el:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Hivatkozások</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Honlap:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Forráskód:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Fejlesztők</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Fordítók</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Külső összetevők</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafika és képek</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Alkalmazás</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Útvonal: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Naplómappa: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Naplófájl: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Buildinformációk</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git-ág: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git-commit: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Fordítás</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Fordítás dátuma: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Fordítás ideje: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Verzióinformációk</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>A Telvo fejlesztői</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>A Telvo fordítói</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Nyelvek: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>A termék logója a Telvo fejlesztőitől</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>A többi ikon az asztali környezet ikontémájából</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>Csevegés mentése...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Csevegés törlése</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Telvo csevegés</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Üzenet küldése</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>%1 felhasználó csatlakozott a csevegéshez (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>%1 felhasználó kilépett a csevegésből (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 éppen ír...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>%1 felhasználó nincs bejelentkezve (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>%1 felhasználó be van jelentkezve (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Nincsenek csatlakozott felhasználók (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Fájl mentése</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Szövegfájlok (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>A fájl nem nyitható meg írásra.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>A fájl nem írható.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Az üzenet túl hosszú. A legnagyobb hossz %n karakter.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Mentés (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Nyomtatás (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Frissítés (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML-fájl</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-fájl (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>A fájl mentése nem sikerült: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardver</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Szoftver</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operációs rendszer</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processzor</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Meghajtók</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Videokártyák</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitorok</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Nyomtatók</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Energiagazdálkodás</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Alkalmazások</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Illesztőprogramok</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Szolgáltatások</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Folyamatok</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencek</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Hálózati adapterek</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Útvonalak</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Kapcsolatok</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Hálózati megosztások</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Megnyitott fájlok</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Környezeti változók</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Eseménynaplók</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Felhasználók</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Felhasználói csoportok</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Kiadó</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Keresés a Google-ban</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Folyamat neve</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Helyi cím</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Helyi port</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Távoli cím</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Távoli port</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Állapot</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Processzor tulajdonságai</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Gyorsítótárak</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Utasításkészlet</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Biztonsági funkciók</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Energiagazdálkodási funkciók</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Virtualizációs funkciók</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Egyéb funkciók</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Tokok</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fizikai magok</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logikai magok</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1 adat-gyorsítótár</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1 utasítás-gyorsítótár</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 gyorsítótár</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asszociativitás</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Teljesen asszociatív</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 utas</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Sorméret</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bájt</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Készletek</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Megosztva</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 szál</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Illesztőprogram gyártója</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Eszközazonosító</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Keresés a Google-ban</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Megjelenített név</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Indítás típusa</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Végrehajtható fájl</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Útvonal</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmware-revízió</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Busz típusa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Adathordozó típusa</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Forgó</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Fordulatszám</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 ford./perc</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Gyorsítótár mérete</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Eltávolítható</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Alkalmazás</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Biztonság</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Első</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Utolsó</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Események típusa</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Eseményazonosító</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Sikeres naplózás</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Sikertelen naplózás</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Tulajdonos</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Szervezet</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Termékkulcs</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Termékazonosító</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Licenc verziója</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Licenc típusa</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Ismeretlen mező</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Teljes név</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Saját mappa</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>A jelszó lejárt</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>A jelszó soha nem jár le</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Utolsó bejelentkezés</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Soha</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Csoportok</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>Analóg</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitális</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Monitor neve</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Gyártó neve</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Monitorazonosító</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID-verzió</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Gyártás dátuma</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>%2. év %1. hete</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Lemezkép mérete</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Képátló</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Vízszintes frekvencia</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Függőleges frekvencia</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Képpontórajel</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Legnagyobb képpontórajel</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Bemeneti jel típusa</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Támogatott funkciók</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Támogatott videomódok</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Adapter neve</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Csatoló típusa</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Kapcsolat sebessége</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP engedélyezve</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP-kiszolgáló</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>%1. DHCP-kiszolgáló</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>%1. cím</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Átjáró</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>%1. átjáró</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Helyi útvonal</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Aktuális használatok</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Legtöbb használat</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Korlátlan</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Fájl útvonala</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Zárolások száma</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Akkumulátor</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Hálózati áram</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritikus</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Töltés</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Nincs akkumulátor</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Áramforrás</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Akkumulátor állapota</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Akkumulátor töltöttsége (%)</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Üzemidő teljes töltéssel</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Hátralévő üzemidő</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Eszköz neve</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Gyártó</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Gyártás dátuma</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Egyedi azonosító</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Névleges kapacitás</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Teljes töltési kapacitás</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Kopás</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Aktuális kapacitás</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Feszültség</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Merülés</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Hálózatról működik</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>%1. akkumulátor</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Illesztőprogram</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Megosztott</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Megosztás neve</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Feladatok száma</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Munkamenet-azonosító</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Útvonal</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Ismeretlen folyamat</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Rendszer üresjárati folyamata</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Cél</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maszk</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Átjáró</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrika</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>Megjelenített név</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Indítás típusa</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Végrehajtható fájl</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Meghajtó</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribútum</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Legrosszabb</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Küszöbérték</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Nyers</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Állapotadatok</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Mindig megfelelt</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Az érték normális</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Figyelmeztetés. Az érték meghibásodás előtti</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Figyelmeztetés. Az érték nem normális</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>A tartalék kapacitás a küszöbérték alatt van</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>A hőmérséklet a működési tartományon kívül van</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>A megbízhatóság csökkent</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Az adathordozó csak olvasható módban van</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>A felejtő memória biztonsági eszköze meghibásodott</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>A tartós memóriaterület megbízhatatlan</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritikus figyelmeztetés</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>%1. hőmérséklet-érzékelő</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Elérhető tartalék</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Elérhető tartalék küszöbértéke</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Felhasznált arány</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Olvasott adatok</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Írt adatok</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Gazdagép olvasási parancsai</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Gazdagép írási parancsai</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Vezérlő foglaltsági ideje</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Bekapcsolások száma</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Bekapcsolt idő</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Nem biztonságos leállások</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Adathordozó-hibák</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Hibanapló bejegyzései</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Figyelmeztető hőmérsékleten töltött idő</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Kritikus hőmérsékleten töltött idő</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Ismeretlen attribútum</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Tartomány</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Munkacsoport</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Üzemidő</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Számítógép</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Gazdagép verziója</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Ügyfél verziója</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Útválasztó verziója</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Telvo-információk</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektúra</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Licenckulcs</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Telepítés dátuma</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operációs rendszer</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Gyártó</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Alaplap</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Gyártó</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Tokok</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Magok</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Szálak</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processzor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Telepítve</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 szabad)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Logikai meghajtók</translation>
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
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Adapter karakterlánca</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS karakterlánca</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Lapka típusa</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC típusa</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Hely</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>%1. busz, %2. eszköz, %3. funkció</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Memória mérete</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Használt memória</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Megosztott memória mérete</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Használt megosztott memória</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Memória frekvenciája</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Illesztőprogram dátuma</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Illesztőprogram verziója</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Illesztőprogram szolgáltatója</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Illesztőprogram-modell</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Legmagasabb hőmérséklet</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Ventilátor fordulatszáma</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 ford./perc</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Legnagyobb ventilátor-fordulatszám</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Teljesítményfelvétel</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Információk lekérése...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Jelenlegi verzió:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Elérhető verzió:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>A frissítés leírása:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>A frissítés letöltése folyamatban...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Frissítés most!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nincs elérhető frissítés.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Hiba a frissítési információk lekérésekor.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Telepítse a frissítést saját maga: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Egy frissítés letöltésére kerül sor. A letöltés befejeztével az alkalmazás automatikusan bezárul.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Minden csatlakoztatott munkamenet megszakad. A frissítés befejezéséig nem lehet kapcsolatot létesíteni.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Minden nem mentett adat elvész.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Folytatja?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Hiba történt a frissítés letöltésekor: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>A letöltött fájl sérült.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Hiba történt a frissítés telepítésekor.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>A frissítés letöltése</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>A frissítés telepítése. Kis türelmet.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>A frissítések keresése nem sikerült</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Nincs beállítva nyilvános kulcs a frissítések ellenőrzéséhez: adja meg a beállításokban a frissítési kiszolgáló nyilvános kulcsát.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Jelszó módosítása</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Régi jelszó:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Új jelszó:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Új jelszó (ismét):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Meg kell adnia a régi jelszót.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>A megadott régi jelszó helytelen.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>Az új jelszó nem lehet üres.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>A jelszó nem lehet üres.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>A megadott jelszavak nem egyeznek.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Jelszavas védelem</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>A konfiguráció jelszóval védett. A konfiguráció megtekintéséhez és módosításához adja meg a jelszót.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>A megadott jelszó helytelen.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Egyéni (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Naponta egyszer</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Hetente egyszer</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Havonta egyszer</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Béta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>Újraindításkor</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>5 percenként</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>30 percenként</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>Óránként</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>6 óránként</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>12 óránként</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Betűk és számjegyek</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Betűk</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Számjegyek</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Soha</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 másodperc</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 másodperc</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 másodperc</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 másodperc</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>Kapcsolat elfogadása</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Kapcsolat elutasítása</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>%n naponta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n perc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ms</source>
        <translation>
            <numerusform>%n ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n másodperc</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Beállítás</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>A konfiguráció nem írható. Győződjön meg arról, hogy megfelelő írási jogokkal rendelkezik.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>A megadott frissítési kiszolgálócím érvénytelen.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Adja meg a frissítési kiszolgáló címét.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>A megadott nyilvános kulcs érvénytelen.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>A megadott útválasztócím helytelen.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>Az útválasztó megadott nyilvános kulcsa helytelen.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>A beállítások nem írhatók a biztonságos adatbázisba.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Biztosan törli a(z) „%1” felhasználót?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>A felhasználó nem törölhető.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Hiba történt a jelszó feldolgozásakor.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>A beállítások tárolója nem érhető el.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>JSON-fájlok (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Exportálás (a fájl a gép titkait tartalmazza)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Biztonság</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Útválasztó</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Felhasználók</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Közös</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Bejövő port:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Előnyben részesített képernyőrögzítés:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Frissítések</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Frissítések automatikus keresése és telepítése</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Frissítések keresése:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Frissítési csatorna:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Frissítési kiszolgáló:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Nyilvános kulcs:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Ha nincs megadva frissítési kiszolgáló, az alapértelmezett lesz használva. Ha nincs megadva nyilvános kulcs, a beépített lesz használva.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>A beállítások jelszavas védelme</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Jelszó módosítása</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Egyszeri jelszó</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Egyszeri jelszó engedélyezése</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Jelszócsere:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Karakterek:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Karakterek száma:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Kapcsolat megerősítése</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Megerősítés kérése, ha valaki csatlakozik a számítógéphez</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Kapcsolat automatikus megerősítése ennyi idő után:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Ha nincs aktív felhasználó:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>A Telvo leállításának tiltása</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Útválasztó használata</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Cím:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Nyilvános kulcs:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Új felhasználó hozzáadása</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Felhasználó szerkesztése</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Felhasználó törlése</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Ha nincs megadva frissítési kiszolgáló, az alapértelmezett lesz használva. Ebben a buildben nincs beépített nyilvános kulcs: frissítés csak akkor érhető el, ha meg van adva nyilvános kulcs.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>Útválasztó szükséges, ha egy számítógéphez nincs közvetlen kapcsolat (NAT megkerülése). A Telvo nem biztosít nyilvános útválasztót, de telepítheti a sajátját. Az útválasztó a &lt;a href=&quot;%1&quot;&gt;hivatalos webhelyről&lt;/a&gt; tölthető le.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Kapcsolat megerősítése</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>%1 felhasználó (%2) %3 típusú munkamenettel próbál csatlakozni a számítógépéhez.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Engedélyezi a kapcsolatot?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>A kapcsolat %n másodperc múlva automatikusan elfogadásra kerül.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>A kapcsolat %n másodperc múlva automatikusan elutasításra kerül.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>A képernyőfelvétel elindult.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>A képernyőfelvétel leállt.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Ha kilép a Telvóból, nem lehet csatlakozni ehhez a számítógéphez, amíg újra be nem kapcsolja a számítógépet vagy kézzel el nem indítja a Telvót. Biztosan kilép az alkalmazásból?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>Azonosító: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>IP-címek:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>A beállítások tárolója nem érhető el.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Nincs kapcsolat a szolgáltatással</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Az útválasztó le van tiltva</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Csatlakozás az útválasztóhoz...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Csatlakozva az útválasztóhoz</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Kapcsolódási hiba</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Csevegés megjelenítése</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Biztonsági napló...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Beállítások...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Asztal</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Rendszerinformáció</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Online súgó...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>A rendszer névjegye</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>Az Ön azonosítója</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Hozzáférés</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>Az ablakhoz rendszergazdai jogok kellenek, de az ezeket kérő programot (pkexec) nem sikerült elindítani. Telepítse a pkexec programot, és próbálja újra.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>A rendszergazdai jogokkal futó ablak váratlanul bezárult. Próbálja újra; ha ez ismétlődik, a naplófájlok többet elárulnak.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>Az ablakhoz rendszergazdai jogok kellenek, de ezeket nem sikerült megszerezni: az asztali környezet egyik hitelesítési ügynöke sem válaszolt, vagy a fiókja nem léphet fel rendszergazdaként.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Kapcsolat bontása</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Egér feloldása</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Egér zárolása</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Billentyűzet feloldása</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Billentyűzet zárolása</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szüneteltetés</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Összes kapcsolat bontása</translation>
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
        <translation>A Telvo Host beállításainak módosítása</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>A Telvo Host beállításainak módosításához hitelesítés szükséges</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>A Telvo Host biztonsági naplójának megtekintése</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>A Telvo Host biztonsági naplójának megtekintéséhez hitelesítés szükséges</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>A számítógép rendszerinformációinak megtekintése</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>A számítógép rendszerinformációinak megtekintéséhez hitelesítés szükséges</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>A Telvo Host frissítésének telepítése</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>A Telvo Host frissítésének telepítéséhez hitelesítés szükséges</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Megjeleníti a gazdagép azonosítóját és jelszavát, és rákérdez, mielőtt konzolok csatlakoznak</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Biztonsági napló</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fájl:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Keresés...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Események:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Esemény</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Részletek</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Kapcsolódás</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Kapcsolatbontás</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Rendszerinformáció</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Felhasználó tulajdonságai</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Jelszó (ismét):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Felhasználói fiók letiltása</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Engedélyezett munkamenettípusok:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Összes bejelölése</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Összes jelölés törlése</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Kattintson duplán a módosításhoz</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>A felhasználónév nem lehet üres, és csak betűket, számjegyeket, valamint a _, -, ., @ karaktereket tartalmazhatja. Nem állhat csak számjegyekből.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>A megadott felhasználónév már létezik.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>A megadott jelszavak nem egyeznek.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>A jelszó legfeljebb %n karakter lehet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>A jelszó legalább %n karakter kell legyen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>A megadott jelszó nem felel meg a biztonsági követelményeknek!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>A jelszónak kis- és nagybetűket, valamint számjegyeket kell tartalmaznia, és legalább %n karakter hosszúnak kell lennie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Szeretne másik jelszót megadni?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Ismeretlen belső hiba történt a felhasználó létrehozásakor vagy módosításakor.</translation>
    </message>
</context>
</TS>
