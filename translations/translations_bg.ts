<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>Formatter</name>
    <message>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>бит/с</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Кбит/с</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <source>Gbps</source>
        <translation>Гбит/с</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минути</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n ден</numerusform>
            <numerusform>%n дни</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Хранилището за настройки не е налично.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Стартиране на приложението скрито.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Експортиране на параметрите във файл.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Импортиране на параметрите от файл.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>Без съобщения при импортиране и експортиране.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Отваряне на прозореца с настройки.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Отваряне на журнала за сигурност.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Инсталиране на актуализация с права на администратор.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Канал за актуализации.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Език на интерфейса.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Потвърждение</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Работен плот</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Системна информация</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation>Изходният файл с настройки не съществува.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Изходният файл не може да бъде отворен.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Изходният файл не може да бъде прочетен: файлът е повреден или е в неизвестен формат.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Защитената база данни не може да бъде записана.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Системните настройки не могат да бъдат записани.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>Конфигурацията е импортирана успешно.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Тези записи бяха невалидни и останаха непроменени: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Защитената база данни не може да бъде прочетена.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Целевият файл не може да бъде отворен.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Целевият файл не може да бъде записан.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>Конфигурацията е експортирана успешно.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>Файлът съдържа тайните на хоста: данните за проверка на паролите на потребителите, началния ключ и хеша на паролата за настройките. Съхранявайте го там, където само вие можете да го четете.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>Съществуващите настройки ще бъдат презаписани. Продължаване?</translation>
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
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Прилагане</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запазване</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отхвърляне</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Нулиране</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прекъсване</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторен опит</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пренебрегване</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Възстановяване на стандартните</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Запазване на всички</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отваряне</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Да за всички</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Не за всички</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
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
        <translation>Описание</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Номинална стойност</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Максимална стойност</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Минимална стойност</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разделителна способност</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Точност</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Начален адрес</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Краен адрес</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Производител</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Дата на издаване</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Размер на ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Ревизия</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ревизия на фърмуера</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Характеристики</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Дънна платка</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Платка %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производител</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Сериен номер</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Инвентарен номер</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Разположение в кутията</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Носеща платка</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Изисква дъщерна платка</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Сменяема</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Заменяема</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Гореща смяна</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Кутия</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Кутия %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Има ключалка</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU номер</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Състояние при стартиране</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Състояние на захранването</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Топлинно състояние</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Състояние на сигурността</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Височина</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Захранващи кабели</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Процесори</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Процесор %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Инсталиран</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Семейство</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Обозначение на цокъла</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Цокъл</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Тип на цокъла</translation>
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
        <translation>Напрежение</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Външна честота</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Максимална скорост</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Текуща скорост</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Брой ядра</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Активни ядра</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Брой нишки</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Активни нишки</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Каталожен номер</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Поддръжка на 64 бита</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Многоядрен</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Хардуерни нишки</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Защита при изпълнение</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Подобрена виртуализация</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Управление на мощността и производителността</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Кеш памет</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Кеш L%1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ниво</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Инсталиран размер</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Максимален размер</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Режим на работа</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Тип SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Поддържани типове SRAM</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Тип корекция на грешки</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Асоциативност</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорост</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>В цокъл</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Конектори на портове</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Порт %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Тип на порта</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Вътрешно обозначение</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Тип на вътрешния конектор</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Външно обозначение</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Тип на външния конектор</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Системни слотове</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Слот %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Ширина на шината за данни</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Текущо използване</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Дължина</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Адрес на шината</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Осигурява 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Осигурява 3,3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Споделено</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Сигнал PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Горещо свързване</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Сигнал SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Бифуркация</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Вградени устройства</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Устройство %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Екземпляр на типа</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM низове</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Низ %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Опции за конфигуриране</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Опция %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Масиви памет</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Масив %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Използване</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Корекция на грешки</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Максимален капацитет</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Брой устройства</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Модули памет</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Банка</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Подробности за типа</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Форм фактор</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Технология</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Конфигурирана скорост</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Обща ширина</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 бита</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Ширина на данните</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Ранг</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Минимално напрежение</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Максимално напрежение</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Конфигурирано напрежение</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия на фърмуера</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Енергонезависим размер</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Енергозависим размер</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Размер на кеша</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Логически размер</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Грешки в паметта</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Запис %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Гранулярност</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Синдром на производителя</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Адрес на масива памет</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Адрес на устройството</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байта</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Адреси на масивите памет</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Диапазон %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Масив</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Ширина на дяла</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Адреси на модулите памет</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Позиция на реда в дяла</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Позиция на преплитане</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Дълбочина на преплетените данни</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Сензори за напрежение</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Сензор %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Охлаждащи устройства</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Група охлаждащи устройства</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Номинална скорост</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 об./мин</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Температурни сензори</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Сензори за ток</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Зареждане на системата</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Състояние на зареждането</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Допълнителна информация</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Запис %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Низ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Рефериран манипулатор</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Рефериран отстъп</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM устройство</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID на производителя</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>Версия на TPM</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Конфигурируемо от фърмуера</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Конфигурируемо от софтуера</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Конфигурируемо от OEM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Допълнителна информация за процесора</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процесор</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архитектура</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Опис на фърмуера</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Фърмуер %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Формат на версията</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Най-ниска поддържана версия</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Формат на ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Размер на образа</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Може да се актуализира</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Защитено срещу запис</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Свързани компоненти</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Компонент %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Разни</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>Свойства на DMI</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Версия на SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Структури</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Размер на структурите</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Чака продължаване</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Чака пауза</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>На пауза</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Работи</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Чака стартиране</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Чака спиране</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Спряна</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Ръчно</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Изключена</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>При зареждане</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>При стартиране на системата</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Тъмна</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светла</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Автоматично</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Версия: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Разработчиците на Telvo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общи</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Информация за услугата</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Дарете!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Тази програма е свободен софтуер: можете да я разпространявате и/или променяте при условията на GNU General Public License, версия 3, публикуван от Free Software Foundation.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Превод на лиценза GNU GPL можете да намерите тук:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Връзки</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Начална страница:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Изходен код:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Разработчици</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Преводачи</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Компоненти на трети страни</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Графика и изображения</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Път: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Папка за журнали: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Файл на журнала: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Информация за компилацията</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Клон в Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Подаване в Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Компилация</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Дата на компилиране: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Час на компилиране: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Информация за версията</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Разработчиците на Telvo</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Преводачите на Telvo</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Езици: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>Логото на продукта – от разработчиците на Telvo</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>Останалите икони – от темата с икони на работната среда</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>Запазване на чата...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Изчистване на чата</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Чат на Telvo</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Изпращане на съобщение</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменти</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Потребителят %1 се присъедини към чата (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Потребителят %1 напусна чата (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 пише...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Потребителят %1 не е влязъл (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Потребителят %1 е влязъл (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Няма свързани потребители (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Запазване на файл</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Текстови файлове (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Файлът не можа да бъде отворен за запис.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Файлът не може да бъде записан.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Съобщението е твърде дълго. Максималната дължина е %n знак.</numerusform>
            <numerusform>Съобщението е твърде дълго. Максималната дължина е %n знака.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Запазване</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Запазване (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печат</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Печат (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Опресняване</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Опресняване (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML файл</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML файл (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Файлът не можа да бъде запазен: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Обобщение</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Хардуер</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Софтуер</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мрежа</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционна система</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процесор</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Дискове</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Видеоадаптери</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Монитори</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Принтери</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Опции за захранването</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Драйвери</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Услуги</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Процеси</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Лицензи</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Мрежови адаптери</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Маршрути</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Връзки</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Мрежови споделяния</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Отворени файлове</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Променливи на средата</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Журнали на събитията</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Потребители</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Потребителски групи</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Издател</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Търсене в Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Име на процеса</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Локален адрес</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Локален порт</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Отдалечен адрес</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Отдалечен порт</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Състояние</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Свойства на процесора</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Кеш памет</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Набор от инструкции</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Функции за сигурност</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Функции за управление на захранването</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Функции за виртуализация</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Други функции</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуси</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Физически ядра</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Логически ядра</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>Кеш за данни L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Кеш за инструкции L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Кеш L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Асоциативност</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Напълно асоциативен</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-канален</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Размер на реда</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байта</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Набори</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Споделя се от</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 нишки</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Производител на драйвера</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID на устройството</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Търсене в Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Показвано име</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Тип на стартиране</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Изпълним файл</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Път</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модел</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Сериен номер</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ревизия на фърмуера</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Тип на шината</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Тип на носителя</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Въртящ се</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Скорост на въртене</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 об./мин</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Размер на кеша</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Сменяема</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Сигурност</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Първа</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предишна</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следваща</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последна</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Тип на събитията</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ниво</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID на събитието</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Източник</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Успешен одит</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Неуспешен одит</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Собственик</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Продуктов ключ</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID на продукта</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Версия на лиценза</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Тип на лиценза</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Неизвестно поле</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Пълно име</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Домашна папка</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Изключена</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Паролата е изтекла</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Паролата не изтича</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Последно влизане</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никога</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Групи</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>Аналогов</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Цифров</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Име на монитора</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Име на производителя</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID на монитора</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Сериен номер</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Версия на EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Дата на производство</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Седмица %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гама</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Размер на образа</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Диагонал</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разделителна способност</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Хоризонтална честота</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Вертикална честота</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Пикселна честота</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Максимална пикселна честота</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Тип на входния сигнал</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Поддържани функции</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Поддържани видеорежими</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Име на адаптера</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Тип на интерфейса</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Скорост на връзката</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC адрес</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP е включен</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP сървър</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP сървър №%1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Адрес №%1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Шлюз №%1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Локален път</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Текущи употреби</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Максимални употреби</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Без ограничение</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Път до файла</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Брой заключвания</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Батерия</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Мрежово захранване</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Високо</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Ниско</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критично</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Зарежда се</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Няма батерия</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Източник на захранване</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Състояние на батерията</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Заряд на батерията в проценти</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Време на работа при пълен заряд</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Оставащо време на батерията</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Име на устройството</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производител</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Дата на производство</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Уникален ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Сериен номер</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Проектен капацитет</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Капацитет при пълен заряд</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Износване</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Текущ капацитет</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напрежение</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Разрежда се</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>На мрежово захранване</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Батерия №%1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>По подразбиране</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Драйвер</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Споделено</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Име на споделянето</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Брой задания</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Памет</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID на сесията</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Път</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Неизвестен процес</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Неактивен процес на системата</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Местоназначение</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метрика</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>Показвано име</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Тип на стартиране</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Акаунт</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Изпълним файл</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Най-лош</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Праг</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Необработена</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Данни за състоянието</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Не е налично</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Винаги преминава</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Стойността е нормална</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Предупреждение. Стойността предшества повреда</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Предупреждение. Стойността не е нормална</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Резервният капацитет е под прага</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Температурата е извън работния диапазон</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Надеждността е намалена</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Носителят е в режим само за четене</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Устройството за резервно копие на енергозависимата памет е повредено</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Областта с постоянна памет е ненадеждна</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Критично предупреждение</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Няма</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Температурен сензор %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Наличен резерв</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Праг на наличния резерв</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Използван процент</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Прочетени данни</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Записани данни</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Команди за четене от хоста</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Команди за запис от хоста</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Време на заетост на контролера</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Цикли на захранване</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Време във включено състояние</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Небезопасни изключвания</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Грешки на носителя</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Записи в журнала за грешки</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Време при предупредителна температура</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Време при критична температура</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Неизвестен атрибут</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домейн</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Работна група</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Време на работа</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компютър</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Версия на хоста</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Версия на клиента</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Версия на рутера</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Информация за Telvo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архитектура</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Лицензен ключ</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Дата на инсталиране</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционна система</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производител</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модел</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Дънна платка</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Производител</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуси</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Ядра</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Нишки</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процесор</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорост</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Инсталиран</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Памет</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 свободни)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Логически дискове</translation>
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
        <translation>Описание</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Низ на адаптера</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Низ на BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Тип на чипа</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Тип на DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Шина %1, устройство %2, функция %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Размер на паметта</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Използвана памет</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Размер на споделената памет</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Използвана споделена памет</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Честота на паметта</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Дата на драйвера</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Версия на драйвера</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Доставчик на драйвера</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Модел на драйвера</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Максимална температура</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Скорост на вентилатора</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 об./мин</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Максимална скорост на вентилатора</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Консумирана мощност</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Получаване на информация...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Актуализация</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Текуща версия:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Налична версия:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Описание на актуализацията:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Изтегляне на актуализацията...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Актуализиране сега!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Няма налични актуализации.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Грешка при получаването на информация за актуализацията.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Инсталирайте актуализацията сами: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Ще бъде изтеглена актуализация. След края на изтеглянето приложението ще се затвори автоматично.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Всички свързани сесии ще бъдат прекратени. Няма да можете да се свържете, докато актуализацията не завърши.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Всички незапазени данни ще бъдат загубени.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Продължаване?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Възникна грешка при изтеглянето на актуализацията: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Изтегленият файл е повреден.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Възникна грешка при инсталирането на актуализацията.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Изтегляне на актуализацията</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Проверка за актуализации</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Инсталиране на актуализацията. Моля, изчакайте.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>Проверката за обновления не успя</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Не е зададен публичен ключ за проверка на обновленията: въведете публичния ключ на сървъра за обновления в настройките.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Смяна на паролата</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Стара парола:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Нова парола:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Нова парола (повторно):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Трябва да въведете старата си парола.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>Въведената стара парола е грешна.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>Новата парола не може да е празна.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Паролата не може да е празна.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>Въведените пароли не съвпадат.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Защита с парола</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>Конфигурацията е защитена с парола. Въведете паролата, за да видите и промените конфигурацията.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Парола:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>Въведената парола е грешна.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Персонализирано (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Веднъж дневно</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Веднъж седмично</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Веднъж месечно</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабилен</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Алфа</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По подразбиране</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>При рестартиране</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>На всеки 5 минути</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>На всеки 30 минути</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>На всеки час</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>На всеки 6 часа</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>На всеки 12 часа</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Букви и цифри</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Букви</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Цифри</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никога</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 секунди</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 секунди</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 секунди</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 секунди</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>Приемане на връзката</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Отхвърляне на връзката</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>на всеки %n ден</numerusform>
            <numerusform>на всеки %n дни</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минути</numerusform>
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
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Задаване</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Премахване</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Конфигурацията не може да бъде записана. Уверете се, че имате достатъчно права за запис.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Въведеният адрес на сървъра за актуализации е невалиден.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Въведете адреса на сървъра за актуализации.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Въведеният публичен ключ е невалиден.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>Въведеният адрес на рутера е грешен.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>Въведеният публичен ключ на рутера е грешен.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Настройките не можаха да бъдат записани в защитената база данни.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Наистина ли искате да изтриете потребителя „%1“?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Потребителят не можа да бъде изтрит.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Възникна грешка при обработката на паролата.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Хранилището за настройки не е налично.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортиране</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>JSON файлове (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Експортиране (файлът съдържа тайните на хоста)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общи</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Сигурност</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Рутер</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Потребители</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Общи</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Входящ порт:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Предпочитано заснемане на екрана:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Актуализации</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Автоматична проверка и инсталиране на актуализации</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Проверка за актуализации:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Канал за актуализации:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Сървър за актуализации:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Публичен ключ:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Ако не е зададен сървър за актуализации, се използва стандартният. Ако не е зададен публичен ключ, се използва вграденият.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверка за актуализации</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експортиране</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Защита на настройките с парола</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Смяна на паролата</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Еднократна парола</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Използване на еднократна парола</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Смяна на паролата:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Знаци:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Брой знаци:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Потвърждение на връзката</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Изискване на потвърждение при свързване към компютъра</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Автоматично потвърждение на връзката след:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Ако няма активен потребител:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Други</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Забрана за изключване на Telvo</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Използване на рутер</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Публичен ключ:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Добавяне на нов потребител</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Редактиране на потребителя</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Изтриване на потребителя</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавяне</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Промяна</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Ако не е зададен сървър за актуализации, се използва стандартният. Тази компилация няма вграден публичен ключ: актуализации се предлагат само когато е зададен публичен ключ.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>Рутер е необходим за връзка с компютър, до който няма пряка връзка (заобикаляне на NAT). Telvo не предоставя публичен рутер, но можете да инсталирате свой. Рутерът може да се изтегли от &lt;a href=&quot;%1&quot;&gt;официалния уебсайт&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Потвърждение на връзката</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>Потребителят %1 (%2) се опитва да се свърже с компютъра ви със сесия от тип %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Разрешаване на връзката?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>Връзката ще бъде приета автоматично след %n секунда.</numerusform>
            <numerusform>Връзката ще бъде приета автоматично след %n секунди.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>Връзката ще бъде отхвърлена автоматично след %n секунда.</numerusform>
            <numerusform>Връзката ще бъде отхвърлена автоматично след %n секунди.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Скриване</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показване</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>Записът на екрана започна.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>Записът на екрана спря.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Ако излезете от Telvo, няма да е възможно да се свържете с този компютър, докато не включите отново компютъра или не стартирате ръчно Telvo. Наистина ли искате да излезете от приложението?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>IP адреси:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Хранилището за настройки не е налично.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Няма връзка с услугата</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Рутерът е изключен</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Свързване с рутера...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Свързан с рутера</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Грешка при свързване</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Показване на чата</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Журнал за сигурност...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Работен плот</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Системна информация</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Онлайн помощ...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>За системата</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>Вашият ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Изглед</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Достъп</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>Прозорецът изисква права на администратор, но програмата, която ги иска (pkexec), не можа да бъде стартирана. Инсталирайте pkexec и опитайте отново.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>Прозорецът с администраторски права се затвори неочаквано. Опитайте отново; ако това продължава, в журналните файлове има повече подробности.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>Прозорецът изисква права на администратор, но те не можаха да бъдат получени: не отговори агент за удостоверяване на работната среда или профилът ви няма право да действа като администратор.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Прекъсване на връзката</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Отключване на мишката</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Заключване на мишката</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Отключване на клавиатурата</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Заключване на клавиатурата</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продължаване</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Прекъсване на всички</translation>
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
        <translation>Промяна на настройките на Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>За промяна на настройките на Telvo Host е необходимо удостоверяване</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Преглед на журнала за сигурност на Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>За преглед на журнала за сигурност на Telvo Host е необходимо удостоверяване</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Преглед на системната информация за този компютър</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>За преглед на системната информация за този компютър е необходимо удостоверяване</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Инсталиране на обновление на Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>За инсталиране на обновление на Telvo Host е необходимо удостоверяване</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Показва идентификатора и паролата на хоста и пита, преди да се свържат конзоли</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Журнал за сигурност</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Опресняване</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Търсене...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Събития:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Отваряне на папката</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Събитие</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Свързване</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Прекъсване</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Системна информация</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Свойства на потребителя</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Потребителско име:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Парола:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Парола (повторно):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Деактивиране на потребителския акаунт</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Разрешени типове сесии:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Отметка на всички</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Премахване на отметките</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Щракнете двукратно за промяна</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Потребителското име не може да е празно и може да съдържа само букви, цифри и знаците _, -, ., @. Не може да се състои само от цифри.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>Въведеното потребителско име вече съществува.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Въведените пароли не съвпадат.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Паролата не може да е по-дълга от %n знак.</numerusform>
            <numerusform>Паролата не може да е по-дълга от %n знака.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Паролата не може да е по-кратка от %n знак.</numerusform>
            <numerusform>Паролата не може да е по-кратка от %n знака.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Въведената парола не отговаря на изискванията за сигурност!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Паролата трябва да съдържа малки и главни букви и цифри и да е поне %n знак.</numerusform>
            <numerusform>Паролата трябва да съдържа малки и главни букви и цифри и да е поне %n знака.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Искате ли да въведете друга парола?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Неизвестна вътрешна грешка при създаване или промяна на потребител.</translation>
    </message>
</context>
</TS>
