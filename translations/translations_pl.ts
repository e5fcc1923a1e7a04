<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Formatter</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>KB</translation>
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
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Magazyn ustawień jest niedostępny.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Uruchom aplikację w ukryciu.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Eksportuj parametry do pliku.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Importuj parametry z pliku.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>Nie wyświetlaj komunikatów podczas importu i eksportu.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Otwórz okno ustawień.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Otwórz dziennik zabezpieczeń.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Zainstaluj aktualizację z uprawnieniami administratora.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Kanał aktualizacji.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Język interfejsu.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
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
        <translation>Źródłowy plik ustawień nie istnieje.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Nie można otworzyć pliku źródłowego.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Nie można odczytać pliku źródłowego: plik jest uszkodzony lub ma nieznany format.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Nie można zapisać bezpiecznej bazy danych.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Nie można zapisać ustawień systemowych.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>Konfiguracja została zaimportowana.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Te wpisy były nieprawidłowe i pozostały bez zmian: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Nie można odczytać bezpiecznej bazy danych.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Nie można otworzyć pliku docelowego.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Nie można zapisać pliku docelowego.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>Konfiguracja została wyeksportowana.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>Plik zawiera sekrety hosta: weryfikatory haseł użytkowników, klucz początkowy i skrót hasła ustawień. Przechowuj go tam, gdzie tylko Ty możesz go odczytać.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>Istniejące ustawienia zostaną zastąpione. Kontynuować?</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tak dla wszystkich</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nie dla wszystkich</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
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
        <translation>Opis</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Wartość nominalna</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Wartość maksymalna</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Wartość minimalna</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancja</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Dokładność</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Adres początkowy</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Adres końcowy</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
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
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Data wydania</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Rozmiar ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Rewizja</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Rewizja oprogramowania układowego</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Płyta główna</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Płyta %1</translation>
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
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Numer inwentarzowy</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Położenie w obudowie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Płyta nośna</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Wymaga płyty potomnej</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Wymienny</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Zastępowalny</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Wymiana podczas pracy</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Obudowa</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Obudowa %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Zamek</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Numer SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Stan przy uruchomieniu</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Stan zasilacza</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Stan termiczny</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Stan zabezpieczeń</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Przewody zasilające</translation>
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
        <translation>Zainstalowany</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Rodzina</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Oznaczenie gniazda</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Gniazdo</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Typ gniazda</translation>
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
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Zegar zewnętrzny</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Maksymalna szybkość</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Bieżąca szybkość</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Liczba rdzeni</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Włączone rdzenie</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Liczba wątków</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Włączone wątki</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Numer części</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Obsługa 64 bitów</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Wielordzeniowy</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Wątki sprzętowe</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Ochrona wykonywania</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Rozszerzona wirtualizacja</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Sterowanie zasilaniem i wydajnością</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Pamięci podręczne</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Pamięć podręczna L%1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Zainstalowany rozmiar</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Maksymalny rozmiar</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Tryb pracy</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Typ SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Obsługiwane typy SRAM</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Typ korekcji błędów</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asocjacyjność</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>W gnieździe</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Złącza portów</translation>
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
        <translation>Oznaczenie wewnętrzne</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Typ złącza wewnętrznego</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Oznaczenie zewnętrzne</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Typ złącza zewnętrznego</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Gniazda systemowe</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Gniazdo %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Oznaczenie</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Szerokość magistrali danych</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Bieżące użycie</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Adres magistrali</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Zasilanie 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Zasilanie 3,3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Współdzielone</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Sygnał PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Podłączanie podczas pracy</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Sygnał SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurkacja</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Urządzenia zintegrowane</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Urządzenie %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Wystąpienie typu</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Ciągi OEM</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Ciąg %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Opcje konfiguracji</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opcja %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Macierze pamięci</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Macierz %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Zastosowanie</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Korekcja błędów</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maksymalna pojemność</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Liczba urządzeń</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Moduły pamięci</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Szczegóły typu</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technologia</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Skonfigurowana szybkość</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Całkowita szerokość</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Szerokość danych</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Ranga</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Napięcie minimalne</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Napięcie maksymalne</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Skonfigurowane napięcie</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Wersja oprogramowania układowego</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Rozmiar nieulotny</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Rozmiar ulotny</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Rozmiar pamięci podręcznej</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Rozmiar logiczny</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Błędy pamięci</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Rekord %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Ziarnistość</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operacja</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Syndrom producenta</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Adres macierzy pamięci</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Adres urządzenia</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Adresy macierzy pamięci</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Zakres %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Macierz</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Szerokość partycji</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Adresy modułów pamięci</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Pozycja wiersza w partycji</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Pozycja przeplotu</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Głębokość przeplotu danych</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Czujniki napięcia</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Czujnik %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Urządzenia chłodzące</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Grupa jednostek chłodzących</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Prędkość nominalna</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 obr./min</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Czujniki temperatury</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Czujniki prądu</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Rozruch systemu</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Stan rozruchu</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Dodatkowe informacje</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Wpis %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Ciąg</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Wskazany uchwyt</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Wskazane przesunięcie</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Urządzenie TPM</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID producenta</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>Wersja TPM</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Konfigurowalne przez oprogramowanie układowe</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Konfigurowalne programowo</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Konfigurowalne przez OEM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Dodatkowe informacje o procesorze</translation>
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
        <translation>Spis oprogramowania układowego</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Oprogramowanie układowe %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Format wersji</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Najniższa obsługiwana wersja</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Format ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Rozmiar obrazu</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Możliwość aktualizacji</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Chronione przed zapisem</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Powiązane składniki</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Składnik %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>Właściwości DMI</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Wersja SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Struktury</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Rozmiar struktur</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Oczekuje na wznowienie</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Oczekuje na wstrzymanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymana</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Uruchomiona</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Oczekuje na uruchomienie</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Oczekuje na zatrzymanie</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymana</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Przy rozruchu</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Przy starcie systemu</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatyczny</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Wersja: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Twórcy Telvo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Informacje o usłudze</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Wesprzyj!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Ten program jest wolnym oprogramowaniem: możesz go rozpowszechniać i/lub modyfikować na warunkach Powszechnej Licencji Publicznej GNU opublikowanej przez Free Software Foundation, w wersji 3.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Tłumaczenie licencji GNU GPL można znaleźć tutaj:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Łącza</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Strona domowa:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Kod źródłowy:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Programiści</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Tłumacze</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Składniki innych firm</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafika i obrazy</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Ścieżka: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Katalog dzienników: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Plik dziennika: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Informacje o kompilacji</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Gałąź Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Kompilacja</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Data kompilacji: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Czas kompilacji: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informacje o wersji</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Twórcy Telvo</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Tłumacze Telvo</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Języki: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>Logo produktu autorstwa twórców Telvo</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>Pozostałe ikony z motywu ikon pulpitu</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>Zapisz czat...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Wyczyść czat</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Czat Telvo</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Wyślij wiadomość</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Użytkownik %1 dołączył do czatu (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Użytkownik %1 opuścił czat (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 pisze...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Użytkownik %1 nie jest zalogowany (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Użytkownik %1 jest zalogowany (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Brak połączonych użytkowników (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Nie można otworzyć pliku do zapisu.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Wiadomość jest za długa. Maksymalna długość to %n znak.</numerusform>
            <numerusform>Wiadomość jest za długa. Maksymalna długość to %n znaki.</numerusform>
            <numerusform>Wiadomość jest za długa. Maksymalna długość to %n znaków.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Zapisz (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Drukuj (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Odśwież (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>Plik HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Plik HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Nie można zapisać pliku: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Sprzęt</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>System operacyjny</translation>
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
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Dyski</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Karty graficzne</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitory</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drukarki</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Opcje zasilania</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Sterowniki</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Usługi</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Procesy</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencje</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Karty sieciowe</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Trasy</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Udziały sieciowe</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Otwarte pliki</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Zmienne środowiskowe</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Dzienniki zdarzeń</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Grupy użytkowników</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Wydawca</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Szukaj w Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Nazwa procesu</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokół</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Adres lokalny</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Port lokalny</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Adres zdalny</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Port zdalny</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Właściwości procesora</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Pamięci podręczne</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Zestaw instrukcji</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Funkcje zabezpieczeń</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Funkcje zarządzania energią</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Funkcje wirtualizacji</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Inne funkcje</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Obudowy</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Rdzenie fizyczne</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Rdzenie logiczne</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>Pamięć podręczna danych L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Pamięć podręczna instrukcji L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Pamięć podręczna L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asocjacyjność</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>W pełni asocjacyjna</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-drożna</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Rozmiar linii</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Zestawy</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Współdzielona przez</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>Wątki: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Producent sterownika</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID urządzenia</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Szukaj w Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Typ uruchomienia</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Plik wykonywalny</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Rewizja oprogramowania układowego</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Typ magistrali</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Typ nośnika</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Półprzewodnikowy</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Obrotowy</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Prędkość obrotowa</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 obr./min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Rozmiar pamięci podręcznej</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Wymienny</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpieczenia</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Pierwsza</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ostatnia</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Typ zdarzeń</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Identyfikator zdarzenia</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Inspekcja zakończona sukcesem</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Inspekcja zakończona niepowodzeniem</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Właściciel</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organizacja</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Klucz produktu</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Identyfikator produktu</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Wersja licencji</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Typ licencji</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Nieznane pole</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Katalog domowy</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Hasło wygasło</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Hasło nigdy nie wygasa</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Ostatnie logowanie</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>Analogowe</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Cyfrowe</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Nazwa monitora</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Nazwa producenta</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID monitora</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Wersja EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Data produkcji</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Tydzień %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Rozmiar obrazu</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Przekątna</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Częstotliwość pozioma</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Częstotliwość pionowa</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Zegar pikseli</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Maksymalny zegar pikseli</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Typ sygnału wejściowego</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Obsługiwane funkcje</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Obsługiwane tryby wideo</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Nazwa karty</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Typ interfejsu</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Szybkość połączenia</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP włączone</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Serwer DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>Serwer DHCP nr %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Adres nr %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brama</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Brama nr %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Ścieżka lokalna</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Bieżące użycia</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Maksymalne użycia</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Bez ograniczeń</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Ścieżka pliku</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Liczba blokad</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Zasilanie sieciowe</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Krytyczny</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Brak baterii</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Źródło zasilania</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Stan baterii</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Poziom naładowania baterii</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Czas pracy przy pełnym naładowaniu</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Pozostały czas pracy baterii</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Data produkcji</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Unikatowy identyfikator</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Pojemność projektowa</translation>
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
        <translation>Pojemność przy pełnym naładowaniu</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Zużycie</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Bieżąca pojemność</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Rozładowywanie</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Zasilanie z sieci</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Bateria nr %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Sterownik</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Współdzielone</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Nazwa udziału</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Liczba zadań</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesji</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Nieznany proces</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Proces bezczynności systemu</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maska</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brama</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metryka</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Typ uruchomienia</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Plik wykonywalny</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Atrybut</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Najgorsza</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surowa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Dane o stanie</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Zawsze zaliczone</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Wartość prawidłowa</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Ostrzeżenie. Wartość przedawaryjna</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Ostrzeżenie. Wartość nieprawidłowa</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Pojemność zapasowa jest poniżej progu</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Temperatura jest poza zakresem roboczym</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Niezawodność jest obniżona</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Nośnik jest w trybie tylko do odczytu</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Awaria urządzenia zapasowego pamięci ulotnej</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Obszar pamięci trwałej jest zawodny</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Ostrzeżenie krytyczne</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Czujnik temperatury %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Dostępny zapas</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Próg dostępnego zapasu</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Procent zużycia</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Odczytane dane</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Zapisane dane</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Polecenia odczytu hosta</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Polecenia zapisu hosta</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Czas zajętości kontrolera</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Cykle zasilania</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Czas pracy</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Niebezpieczne wyłączenia</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Błędy nośnika</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Wpisy w dzienniku błędów</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Czas w temperaturze ostrzegawczej</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Czas w temperaturze krytycznej</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Nieznany atrybut</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domena</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Grupa robocza</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Czas działania</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Wersja hosta</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Wersja klienta</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Wersja routera</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Informacje o Telvo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Klucz licencyjny</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Data instalacji</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>System operacyjny</translation>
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
        <translation>Płyta główna</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Obudowy</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Rdzenie</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Wątki</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowany</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (wolne: %2)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Dyski logiczne</translation>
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
        <translation>Opis</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Ciąg karty</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Ciąg BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Typ układu</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Typ DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Magistrala %1, urządzenie %2, funkcja %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Rozmiar pamięci</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Użyta pamięć</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Rozmiar pamięci współdzielonej</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Użyta pamięć współdzielona</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Częstotliwość pamięci</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Data sterownika</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Wersja sterownika</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Dostawca sterownika</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Model sterownika</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Maksymalna temperatura</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Prędkość wentylatora</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 obr./min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Maksymalna prędkość wentylatora</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Pobór mocy</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Pobieranie informacji...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Bieżąca wersja:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Dostępna wersja:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Opis aktualizacji:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Trwa pobieranie aktualizacji...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Aktualizuj teraz!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Brak dostępnych aktualizacji.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Błąd podczas pobierania informacji o aktualizacji.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Zainstaluj aktualizację samodzielnie: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Zostanie pobrana aktualizacja. Po zakończeniu pobierania aplikacja zostanie automatycznie zamknięta.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Wszystkie połączone sesje zostaną zakończone. Do czasu zakończenia aktualizacji nie będzie można nawiązać połączenia.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Wszystkie niezapisane dane zostaną utracone.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Kontynuować?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Podczas pobierania aktualizacji wystąpił błąd: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Pobrany plik jest uszkodzony.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Podczas instalowania aktualizacji wystąpił błąd.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Wyszukiwanie aktualizacji</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Instalowanie aktualizacji. Proszę czekać.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>Sprawdzanie aktualizacji nie powiodło się</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Nie skonfigurowano klucza publicznego do weryfikacji aktualizacji: podaj w ustawieniach klucz publiczny serwera aktualizacji.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Zmiana hasła</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Stare hasło:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nowe hasło:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Nowe hasło (powtórz):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Musisz podać stare hasło.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>Podane stare hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>Nowe hasło nie może być puste.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Hasło nie może być puste.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>Podane hasła nie są zgodne.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Ochrona hasłem</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>Konfiguracja jest chroniona hasłem. Podaj hasło, aby wyświetlić i zmienić konfigurację.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>Podane hasło jest nieprawidłowe.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Niestandardowe (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Raz dziennie</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Raz w tygodniu</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Raz w miesiącu</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabilny</translation>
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
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>Przy ponownym uruchomieniu</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Co 5 minut</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Co 30 minut</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Co 6 godzin</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Co 12 godzin</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Litery i cyfry</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Litery</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cyfry</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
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
        <translation>Zaakceptuj połączenie</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Odrzuć połączenie</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>co %n dzień</numerusform>
            <numerusform>co %n dni</numerusform>
            <numerusform>co %n dni</numerusform>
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
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Nie można zapisać konfiguracji. Upewnij się, że masz wystarczające uprawnienia do zapisu.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Podano nieprawidłowy adres serwera aktualizacji.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Podaj adres serwera aktualizacji.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Podano nieprawidłowy klucz publiczny.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>Podano nieprawidłowy adres routera.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>Podano nieprawidłowy klucz publiczny routera.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Nie można zapisać ustawień w bezpiecznej bazie danych.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Czy na pewno usunąć użytkownika „%1”?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Nie można usunąć użytkownika.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Podczas przetwarzania hasła wystąpił błąd.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Magazyn ustawień jest niedostępny.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>Pliki JSON (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Eksportuj (plik zawiera sekrety hosta)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpieczenia</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Wspólne</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Port przychodzący:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Preferowane przechwytywanie ekranu:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Automatycznie sprawdzaj i instaluj aktualizacje</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Sprawdzaj aktualizacje:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Kanał aktualizacji:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Serwer aktualizacji:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Klucz publiczny:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Jeśli serwer aktualizacji nie jest podany, używany jest domyślny. Jeśli klucz publiczny nie jest podany, używany jest wbudowany.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Ochrona ustawień hasłem</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Hasło jednorazowe</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Włącz hasło jednorazowe</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Zmieniaj hasło:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Znaki:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Liczba znaków:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Potwierdzanie połączeń</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Wymagaj potwierdzenia przy połączeniu z komputerem</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Automatycznie potwierdzaj połączenie po:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Jeśli nie ma aktywnego użytkownika:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Zablokuj zamykanie Telvo</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Używaj routera</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Klucz publiczny:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Dodaj nowego użytkownika</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Edytuj użytkownika</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Usuń użytkownika</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Jeśli serwer aktualizacji nie jest podany, używany jest domyślny. Ta kompilacja nie ma wbudowanego klucza publicznego: aktualizacje są oferowane tylko po podaniu klucza publicznego.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>Router jest potrzebny do połączenia z komputerem, z którym nie ma bezpośredniego połączenia (omijanie NAT). Telvo nie udostępnia publicznego routera, ale możesz zainstalować własny. Router możesz pobrać z &lt;a href=&quot;%1&quot;&gt;oficjalnej strony internetowej&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Potwierdzenie połączenia</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>Użytkownik %1 (%2) próbuje połączyć się z Twoim komputerem, typ sesji: %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Zezwolić na połączenie?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>Połączenie zostanie automatycznie zaakceptowane za %n sekundę.</numerusform>
            <numerusform>Połączenie zostanie automatycznie zaakceptowane za %n sekundy.</numerusform>
            <numerusform>Połączenie zostanie automatycznie zaakceptowane za %n sekund.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>Połączenie zostanie automatycznie odrzucone za %n sekundę.</numerusform>
            <numerusform>Połączenie zostanie automatycznie odrzucone za %n sekundy.</numerusform>
            <numerusform>Połączenie zostanie automatycznie odrzucone za %n sekund.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>Rozpoczęto nagrywanie ekranu.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>Zatrzymano nagrywanie ekranu.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Jeśli zamkniesz Telvo, połączenie z tym komputerem nie będzie możliwe, dopóki ponownie nie włączysz komputera lub ręcznie nie uruchomisz Telvo. Czy na pewno zamknąć aplikację?</translation>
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
        <translation>Magazyn ustawień jest niedostępny.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Brak połączenia z usługą</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Router jest wyłączony</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Łączenie z routerem...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Połączono z routerem</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Błąd połączenia</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Pokaż czat</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Dziennik zabezpieczeń...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Pomoc online...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>O systemie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>Twój identyfikator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Dostęp</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>To okno wymaga uprawnień administratora, ale nie udało się uruchomić programu, który o nie prosi (pkexec). Zainstaluj pkexec i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>Okno z uprawnieniami administratora nieoczekiwanie się zamknęło. Spróbuj ponownie; jeśli to się powtarza, więcej powiedzą pliki dziennika.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>To okno wymaga uprawnień administratora, ale nie udało się ich uzyskać: nie odpowiedział żaden agent uwierzytelniania pulpitu albo Twoje konto nie może działać jako administrator.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Odblokuj mysz</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Zablokuj mysz</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Odblokuj klawiaturę</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Zablokuj klawiaturę</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Rozłącz wszystkich</translation>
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
        <translation>Zmiana ustawień Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Zmiana ustawień Telvo Host wymaga uwierzytelnienia</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Wyświetlanie dziennika zabezpieczeń Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>Wyświetlenie dziennika zabezpieczeń Telvo Host wymaga uwierzytelnienia</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Wyświetlanie informacji o systemie tego komputera</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>Wyświetlenie informacji o systemie tego komputera wymaga uwierzytelnienia</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Instalacja aktualizacji Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>Instalacja aktualizacji Telvo Host wymaga uwierzytelnienia</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Pokazuje identyfikator i hasło hosta oraz pyta, zanim połączą się konsole</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Dziennik zabezpieczeń</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Zdarzenia:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otwórz katalog</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Zdarzenie</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Rozłączenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Informacje o systemie</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Właściwości użytkownika</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Hasło (powtórz):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Wyłącz konto użytkownika</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Dozwolone typy sesji:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Odznacz wszystkie</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Kliknij dwukrotnie, aby zmienić</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Nazwa użytkownika nie może być pusta i może zawierać tylko litery, cyfry oraz znaki _, -, ., @. Nie może składać się wyłącznie z cyfr.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>Podana nazwa użytkownika już istnieje.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Podane hasła nie są zgodne.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Hasło nie może być dłuższe niż %n znak.</numerusform>
            <numerusform>Hasło nie może być dłuższe niż %n znaki.</numerusform>
            <numerusform>Hasło nie może być dłuższe niż %n znaków.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Hasło nie może być krótsze niż %n znak.</numerusform>
            <numerusform>Hasło nie może być krótsze niż %n znaki.</numerusform>
            <numerusform>Hasło nie może być krótsze niż %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Podane hasło nie spełnia wymagań bezpieczeństwa!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Hasło musi zawierać małe i wielkie litery oraz cyfry i mieć co najmniej %n znak.</numerusform>
            <numerusform>Hasło musi zawierać małe i wielkie litery oraz cyfry i mieć co najmniej %n znaki.</numerusform>
            <numerusform>Hasło musi zawierać małe i wielkie litery oraz cyfry i mieć co najmniej %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Czy chcesz podać inne hasło?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Nieznany błąd wewnętrzny podczas tworzenia lub modyfikowania użytkownika.</translation>
    </message>
</context>
</TS>
