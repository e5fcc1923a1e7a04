<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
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
        <translation>b/s</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mb/s</translation>
    </message>
    <message>
        <source>Gbps</source>
        <translation>Gb/s</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Úložiště nastavení není k dispozici.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Spustit aplikaci skrytě.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Exportovat parametry do souboru.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Importovat parametry ze souboru.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>Během importu a exportu nezobrazovat zprávy.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Otevřít dialog nastavení.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Otevřít protokol zabezpečení.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Nainstalovat aktualizaci s oprávněními správce.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Kanál aktualizací.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Jazyk rozhraní.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potvrzení</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informace o systému</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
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
        <translation>Zdrojový soubor nastavení neexistuje.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Zdrojový soubor nelze otevřít.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Zdrojový soubor nelze přečíst: soubor je poškozený nebo má neznámý formát.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Do zabezpečené databáze nelze zapisovat.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Systémová nastavení nelze zapsat.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>Konfigurace byla úspěšně importována.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Tyto položky byly neplatné a zůstaly beze změny: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Zabezpečenou databázi nelze přečíst.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Cílový soubor nelze otevřít.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Do cílového souboru nelze zapisovat.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>Konfigurace byla úspěšně exportována.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>Soubor obsahuje tajné údaje hostitele: ověřovací údaje hesel uživatelů, počáteční klíč a hash hesla nastavení. Uložte jej tam, kde jej můžete číst jen vy.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>Stávající nastavení budou přepsána. Pokračovat?</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložit vše</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ano pro vše</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Ne pro vše</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabulka</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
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
        <translation>Popis</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Jmenovitá hodnota</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Maximální hodnota</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Minimální hodnota</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Přesnost</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Počáteční adresa</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Koncová adresa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Datum vydání</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Velikost ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revize</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revize firmwaru</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Základní deska</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Deska %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Inventární číslo</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Umístění ve skříni</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Nosná deska</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Vyžaduje dceřinou desku</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Vyjímatelné</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Vyměnitelné</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Výměna za chodu</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Skříň</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Skříň %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Zámek</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Číslo SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Stav při spuštění</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Stav napájecího zdroje</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Tepelný stav</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Stav zabezpečení</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Napájecí kabely</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Procesory</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Procesor %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Nainstalováno</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Rodina</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Označení patice</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Patice</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Typ patice</translation>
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
        <translation>Napětí</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Externí takt</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Maximální rychlost</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Aktuální rychlost</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Počet jader</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Povolená jádra</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Počet vláken</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Povolená vlákna</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Číslo dílu</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Podpora 64 bitů</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Vícejádrový</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Hardwarová vlákna</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Ochrana spouštění</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Rozšířená virtualizace</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Řízení výkonu a spotřeby</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Mezipaměti</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Mezipaměť L%1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Nainstalovaná velikost</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Maximální velikost</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Provozní režim</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Typ SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Podporované typy SRAM</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Typ opravy chyb</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asociativita</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Povoleno</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>V patici</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Konektory portů</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Typ portu</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Vnitřní označení</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Typ vnitřního konektoru</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Vnější označení</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Typ vnějšího konektoru</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Systémové sloty</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Označení</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Šířka datové sběrnice</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Aktuální využití</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Adresa sběrnice</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Napájení 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Napájení 3,3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Sdílené</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Signál PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Připojení za chodu</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Signál SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurkace</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Integrovaná zařízení</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Zařízení %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Instance typu</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Řetězce OEM</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Řetězec %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Možnosti konfigurace</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Možnost %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Paměťová pole</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Pole %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Použití</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Oprava chyb</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maximální kapacita</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Počet zařízení</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Paměťové moduly</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Podrobnosti typu</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Provedení</translation>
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
        <translation>Nastavená rychlost</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Celková šířka</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bitů</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Šířka dat</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Minimální napětí</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Maximální napětí</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Nastavené napětí</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Nevolatilní velikost</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Volatilní velikost</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Velikost mezipaměti</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Logická velikost</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Chyby paměti</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Záznam %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granularita</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Syndrom výrobce</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Adresa paměťového pole</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Adresa zařízení</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtů</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Adresy paměťových polí</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Rozsah %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Šířka oddílu</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Adresy paměťových modulů</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Pozice řádku v oddílu</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Pozice prokládání</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Hloubka prokládaných dat</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Čidla napětí</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Čidlo %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Chladicí zařízení</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Skupina chladicích jednotek</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Jmenovité otáčky</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 ot./min</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Teplotní čidla</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Čidla proudu</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Spuštění systému</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Stav spuštění</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Další informace</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Položka %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Řetězec</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Odkazovaný popisovač</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Odkazovaný posun</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Zařízení TPM</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID výrobce</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>Verze TPM</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Konfigurovatelné firmwarem</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Konfigurovatelné softwarem</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Konfigurovatelné výrobcem OEM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Další informace o procesoru</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Přehled firmwaru</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Formát verze</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Nejnižší podporovaná verze</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Formát ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Velikost obrazu</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Lze aktualizovat</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Chráněno proti zápisu</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Přidružené součásti</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Součást %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Různé</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>Vlastnosti DMI</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Verze SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Struktury</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Velikost struktur</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Čeká na pokračování</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Čeká na pozastavení</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Spuštěno</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Čeká na spuštění</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Čeká na zastavení</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Zakázáno</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Při zavádění</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Při startu systému</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Verze: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Vývojáři Telvo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Informace o službě</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Přispět!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Tento program je svobodný software: můžete jej šířit a/nebo upravovat podle podmínek licence GNU General Public License verze 3, jak ji zveřejnila Free Software Foundation.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Překlad licence GNU GPL najdete zde:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Odkazy</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Domovská stránka:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Zdrojový kód:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Vývojáři</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Překladatelé</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Součásti třetích stran</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafika a obrázky</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Cesta: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Složka protokolů: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Soubor protokolu: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Informace o sestavení</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Větev Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Kompilace</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Datum kompilace: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Čas kompilace: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informace o verzi</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Vývojáři Telvo</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Překladatelé Telvo</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Jazyky: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>Logo produktu od vývojářů Telvo</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>Ostatní ikony z motivu ikon pracovního prostředí</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>Uložit chat...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Vymazat chat</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Chat Telvo</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Odeslat zprávu</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Uživatel %1 se připojil k chatu (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Uživatel %1 opustil chat (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 píše...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Uživatel %1 není přihlášen (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Uživatel %1 je přihlášen (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Žádní připojení uživatelé (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Textové soubory (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Soubor nelze otevřít pro zápis.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Do souboru nelze zapisovat.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Zpráva je příliš dlouhá. Maximální délka je %n znak.</numerusform>
            <numerusform>Zpráva je příliš dlouhá. Maximální délka jsou %n znaky.</numerusform>
            <numerusform>Zpráva je příliš dlouhá. Maximální délka je %n znaků.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Uložit (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Tisk (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Obnovit (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>Soubor HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Soubor HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Soubor nelze uložit: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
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
        <translation>Síť</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operační systém</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Jednotky</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Grafické adaptéry</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitory</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Tiskárny</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Možnosti napájení</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Ovladače</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Služby</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Procesy</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Síťové adaptéry</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Trasy</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Sdílené síťové složky</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Otevřené soubory</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Proměnné prostředí</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Protokoly událostí</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Uživatelé</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Skupiny uživatelů</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Vydavatel</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Hledat v Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Název procesu</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Místní adresa</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Místní port</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Vzdálená adresa</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Vzdálený port</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Vlastnosti procesoru</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Mezipaměti</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Instrukční sada</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Funkce zabezpečení</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Funkce řízení spotřeby</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Funkce virtualizace</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Další funkce</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pouzdra</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fyzická jádra</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logická jádra</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>Datová mezipaměť L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Instrukční mezipaměť L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Mezipaměť L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asociativita</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Plně asociativní</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1cestná</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Velikost řádku</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtů</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sady</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Sdílí</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>Vlákna: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Výrobce ovladače</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID zařízení</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Hledat v Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Zobrazovaný název</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Typ spouštění</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Spustitelný soubor</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revize firmwaru</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Typ sběrnice</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Typ média</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Rotační</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Otáčky</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 ot./min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Velikost mezipaměti</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Vyjímatelné</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpečení</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>First</source>
        <translation>První</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Poslední</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Typ událostí</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID události</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Úspěšný audit</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Neúspěšný audit</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Vlastník</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organizace</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Kód Product Key</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID produktu</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Verze licence</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Typ licence</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Neznámé pole</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Celé jméno</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Domovská složka</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Zakázáno</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Platnost hesla vypršela</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Platnost hesla nevyprší</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Poslední přihlášení</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Skupiny</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>Analogový</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitální</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Název monitoru</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Název výrobce</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID monitoru</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Verze EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Datum výroby</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Týden %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Velikost obrazu</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Úhlopříčka</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Horizontální frekvence</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Vertikální frekvence</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Pixelová frekvence</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Maximální pixelová frekvence</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Typ vstupního signálu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Podporované funkce</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Podporované režimy videa</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Název adaptéru</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Typ rozhraní</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Rychlost připojení</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Adresa MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP povoleno</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Server DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>Server DHCP č. %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Adresa č. %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brána</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Brána č. %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Místní cesta</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Aktuální použití</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Maximální použití</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Neomezeno</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Cesta k souboru</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Počet zámků</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Síťové napájení</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritický</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Nabíjí se</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Bez baterie</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Zdroj napájení</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Stav baterie</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Nabití baterie v procentech</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Výdrž při plném nabití</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Zbývající výdrž baterie</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Název zařízení</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Datum výroby</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Jedinečné ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Návrhová kapacita</translation>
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
        <translation>Kapacita při plném nabití</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Opotřebení</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Aktuální kapacita</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napětí</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Vybíjí se</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Napájeno ze sítě</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Baterie č. %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Ovladač</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Sdílené</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Název sdílené složky</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Počet úloh</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Paměť</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relace</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Neznámý proces</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Nečinný proces systému</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Cíl</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maska</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brána</translation>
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
        <translation>Zobrazovaný název</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Typ spouštění</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Spustitelný soubor</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Nejhorší</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Práh</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Nezpracovaná</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Údaje o stavu</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Vždy vyhovuje</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Hodnota je normální</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Upozornění. Hodnota předchází selhání</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Upozornění. Hodnota není normální</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Rezervní kapacita je pod prahem</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Teplota je mimo provozní rozsah</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Spolehlivost je snížena</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Médium je v režimu jen pro čtení</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Záložní zařízení volatilní paměti selhalo</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Oblast trvalé paměti je nespolehlivá</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritické upozornění</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Teplotní čidlo %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Dostupná rezerva</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Práh dostupné rezervy</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Využito v procentech</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Přečtená data</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Zapsaná data</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Příkazy čtení hostitele</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Příkazy zápisu hostitele</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Doba zaneprázdnění řadiče</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Cykly zapnutí</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Doba zapnutí</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Nebezpečná vypnutí</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Chyby média</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Položky protokolu chyb</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Doba při teplotě upozornění</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Doba při kritické teplotě</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Neznámý atribut</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Doména</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Pracovní skupina</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Doba provozu</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Verze hostitele</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Verze klienta</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Verze směrovače</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Informace o Telvo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Licenční klíč</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Datum instalace</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operační systém</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Základní deska</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pouzdra</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Jádra</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Vlákna</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Nainstalováno</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Paměť</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (volno %2)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Logické jednotky</translation>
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
        <translation>Popis</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Řetězec adaptéru</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Řetězec BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Typ čipu</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Typ DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Sběrnice %1, zařízení %2, funkce %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Velikost paměti</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Využitá paměť</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Velikost sdílené paměti</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Využitá sdílená paměť</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Frekvence paměti</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Datum ovladače</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Verze ovladače</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Poskytovatel ovladače</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Model ovladače</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Maximální teplota</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Otáčky ventilátoru</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 ot./min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Maximální otáčky ventilátoru</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Příkon</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Načítání informací...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Aktuální verze:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Dostupná verze:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Popis aktualizace:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Probíhá stahování aktualizace...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Aktualizovat nyní!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Žádné aktualizace nejsou k dispozici.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Chyba při získávání informací o aktualizaci.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Nainstalujte aktualizaci sami: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Bude stažena aktualizace. Po dokončení stahování se aplikace automaticky zavře.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Všechny připojené relace budou ukončeny. Do dokončení aktualizace se nebude možné připojit.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Všechna neuložená data budou ztracena.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Pokračovat?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Při stahování aktualizace došlo k chybě: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Stažený soubor je poškozený.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Při instalaci aktualizace došlo k chybě.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Stahování aktualizace</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Hledání aktualizací</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Instalace aktualizace. Čekejte prosím.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>Kontrola aktualizací selhala</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Není nastaven žádný veřejný klíč k ověření aktualizací: zadejte v nastavení veřejný klíč aktualizačního serveru.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Změna hesla</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Staré heslo:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nové heslo:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Nové heslo (znovu):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Musíte zadat staré heslo.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>Zadané staré heslo je nesprávné.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>Nové heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>Zadaná hesla se neshodují.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Ochrana heslem</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>Konfigurace je chráněna heslem. Chcete-li konfiguraci zobrazit a změnit, zadejte heslo.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>Zadané heslo je nesprávné.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Vlastní (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Jednou denně</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Jednou týdně</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Jednou měsíčně</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabilní</translation>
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
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>Při restartu</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Každých 5 minut</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Každých 30 minut</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>Každou hodinu</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Každých 6 hodin</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Každých 12 hodin</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Písmena a číslice</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Písmena</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Číslice</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 sekund</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 sekund</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 sekund</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 sekund</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>Přijmout připojení</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Odmítnout připojení</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>každý %n den</numerusform>
            <numerusform>každé %n dny</numerusform>
            <numerusform>každých %n dní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ms</source>
        <translation>
            <numerusform>%n ms</numerusform>
            <numerusform>%n ms</numerusform>
            <numerusform>%n ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Konfiguraci nelze zapsat. Ujistěte se, že máte dostatečná oprávnění k zápisu.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Zadaná adresa aktualizačního serveru je neplatná.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Zadejte adresu aktualizačního serveru.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Zadaný veřejný klíč je neplatný.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>Zadaná adresa směrovače je nesprávná.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>Zadaný veřejný klíč směrovače je nesprávný.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Nastavení se nepodařilo zapsat do zabezpečené databáze.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Opravdu chcete odstranit uživatele „%1“?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Uživatele se nepodařilo odstranit.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Při zpracování hesla došlo k chybě.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Úložiště nastavení není k dispozici.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>Soubory JSON (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Exportovat (soubor obsahuje tajné údaje hostitele)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpečení</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Směrovač</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Uživatelé</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Společné</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Příchozí port:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Upřednostňované zachytávání obrazovky:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Automaticky vyhledávat a instalovat aktualizace</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Hledat aktualizace:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Kanál aktualizací:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Aktualizační server:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Veřejný klíč:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Není-li zadán aktualizační server, použije se výchozí. Není-li zadán veřejný klíč, použije se vestavěný.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Vyhledat aktualizace</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Ochrana nastavení heslem</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Změnit heslo</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Jednorázové heslo</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Povolit jednorázové heslo</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Měnit heslo:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Znaky:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Počet znaků:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Potvrzení připojení</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Vyžadovat potvrzení při připojení k počítači</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Automaticky potvrdit připojení po:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Pokud není aktivní žádný uživatel:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Zakázat ukončení Telvo</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Používat směrovač</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Veřejný klíč:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Přidat nového uživatele</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Upravit uživatele</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Odstranit uživatele</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Není-li zadán aktualizační server, použije se výchozí. Toto sestavení nemá vestavěný veřejný klíč: aktualizace se nabízejí, jen když je zadán veřejný klíč.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>Router je potřeba pro připojení k počítači, ke kterému nevede přímé spojení (obejití NAT). Telvo neposkytuje veřejný router, můžete si však nainstalovat vlastní. Router si můžete stáhnout z &lt;a href=&quot;%1&quot;&gt;oficiálních webových stránek&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Potvrzení připojení</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>Uživatel %1 (%2) se pokouší připojit k vašemu počítači s relací typu %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Povolit připojení?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>Připojení bude automaticky přijato za %n sekundu.</numerusform>
            <numerusform>Připojení bude automaticky přijato za %n sekundy.</numerusform>
            <numerusform>Připojení bude automaticky přijato za %n sekund.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>Připojení bude automaticky odmítnuto za %n sekundu.</numerusform>
            <numerusform>Připojení bude automaticky odmítnuto za %n sekundy.</numerusform>
            <numerusform>Připojení bude automaticky odmítnuto za %n sekund.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>Nahrávání obrazovky bylo zahájeno.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>Nahrávání obrazovky bylo zastaveno.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Pokud Telvo ukončíte, nebude možné se k tomuto počítači připojit, dokud počítač nebo Telvo znovu ručně nespustíte. Opravdu chcete aplikaci ukončit?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>Adresy IP:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Úložiště nastavení není k dispozici.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Nepřipojeno ke službě</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Směrovač je zakázán</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Připojování ke směrovači...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Připojeno ke směrovači</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Chyba připojení</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Zobrazit chat</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Protokol zabezpečení...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informace o systému</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Nápověda online...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>O systému</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>Vaše ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Přístup</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>Okno vyžaduje oprávnění správce, ale program, který o ně žádá (pkexec), nelze spustit. Nainstalujte pkexec a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>Okno s právy správce se neočekávaně ukončilo. Zkuste to znovu; pokud se to opakuje, více prozradí soubory protokolu.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>Okno vyžaduje oprávnění správce, ale nepodařilo se je získat: neodpověděl žádný ověřovací agent pracovního prostředí, nebo váš účet nesmí jednat jako správce.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Odemknout myš</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Zamknout myš</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Odemknout klávesnici</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Zamknout klávesnici</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Odpojit vše</translation>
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
        <translation>Změnit nastavení Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Ke změně nastavení Telvo Host je vyžadováno ověření</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Zobrazit protokol zabezpečení Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>K zobrazení protokolu zabezpečení Telvo Host je vyžadováno ověření</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Zobrazit informace o systému tohoto počítače</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>K zobrazení informací o systému tohoto počítače je vyžadováno ověření</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Nainstalovat aktualizaci Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>K instalaci aktualizace Telvo Host je vyžadováno ověření</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Zobrazuje identifikátor a heslo hostitele a ptá se před připojením konzolí</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Protokol zabezpečení</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Soubor:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Události:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Odpojení</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Informace o systému</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Vlastnosti uživatele</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Heslo (znovu):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Zakázat uživatelský účet</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Povolené typy relací:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Zaškrtnout vše</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Zrušit zaškrtnutí všech</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Poklepáním změníte</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Uživatelské jméno nesmí být prázdné a smí obsahovat jen písmena, číslice a znaky _, -, ., @. Nesmí se skládat jen z číslic.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>Zadané uživatelské jméno již existuje.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Zadaná hesla se neshodují.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Heslo nesmí být delší než %n znak.</numerusform>
            <numerusform>Heslo nesmí být delší než %n znaky.</numerusform>
            <numerusform>Heslo nesmí být delší než %n znaků.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Heslo nesmí být kratší než %n znak.</numerusform>
            <numerusform>Heslo nesmí být kratší než %n znaky.</numerusform>
            <numerusform>Heslo nesmí být kratší než %n znaků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Zadané heslo nesplňuje požadavky na zabezpečení!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Heslo musí obsahovat malá a velká písmena a číslice a mít alespoň %n znak.</numerusform>
            <numerusform>Heslo musí obsahovat malá a velká písmena a číslice a mít alespoň %n znaky.</numerusform>
            <numerusform>Heslo musí obsahovat malá a velká písmena a číslice a mít alespoň %n znaků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Chcete zadat jiné heslo?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Neznámá vnitřní chyba při vytváření nebo úpravě uživatele.</translation>
    </message>
</context>
</TS>
