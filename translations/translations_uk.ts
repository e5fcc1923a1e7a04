<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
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
        <translation>біт/с</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Кбіт/с</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Мбіт/с</translation>
    </message>
    <message>
        <source>Gbps</source>
        <translation>Гбіт/с</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Сховище налаштувань недоступне.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Запустити програму прихованою.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Експортувати параметри у файл.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Імпортувати параметри з файлу.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>Не показувати повідомлень під час імпорту та експорту.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Відкрити вікно налаштувань.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Відкрити журнал безпеки.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Установити оновлення з правами адміністратора.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Канал оновлень.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Мова інтерфейсу.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Підтвердження</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Відомості про систему</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Термінал</translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation>Вихідний файл налаштувань не існує.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Не вдається відкрити вихідний файл.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Не вдається прочитати вихідний файл: файл пошкоджено або він має невідомий формат.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Не вдається записати захищену базу даних.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Не вдається записати системні налаштування.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>Конфігурацію успішно імпортовано.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Ці записи були неприпустимими й залишилися без змін: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Не вдається прочитати захищену базу даних.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Не вдається відкрити цільовий файл.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Не вдається записати цільовий файл.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>Конфігурацію успішно експортовано.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>Файл містить секрети вузла: перевірочні дані паролів користувачів, початковий ключ і геш пароля налаштувань. Зберігайте його там, де прочитати його можете лише ви.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>Наявні налаштування буде перезаписано. Продовжити?</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не зберігати</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Перервати</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Відновити типові</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Зберегти все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Так для всіх</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Ні для всіх</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Таблиця</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Номінальне значення</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Максимальне значення</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Мінімальне значення</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільність</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Точність</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Початкова адреса</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Кінцева адреса</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Дата випуску</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Розмір ПЗП</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Ревізія</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ревізія мікропрограми</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Характеристики</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Материнська плата</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Плата %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Інвентарний номер</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Розташування в корпусі</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Несуча плата</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Потрібна дочірня плата</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Знімна</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Замінна</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Гаряча заміна</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Можливості</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Корпус</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Корпус %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Наявність замка</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Номер SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Стан під час завантаження</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Стан блока живлення</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Тепловий стан</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Стан безпеки</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Кабелі живлення</translation>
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
        <translation>Установлено</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Сімейство</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Позначення роз&apos;єму</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Роз&apos;єм</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Тип роз&apos;єму</translation>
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
        <translation>Напруга</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 В</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Зовнішня частота</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 МГц</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Максимальна частота</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Поточна частота</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Кількість ядер</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Увімкнено ядер</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Кількість потоків</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Увімкнено потоків</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Номер деталі</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Підтримка 64 біт</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Багатоядерний</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Апаратні потоки</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Захист від виконання</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Розширена віртуалізація</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Керування живленням і продуктивністю</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Кеші</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Кеш L%1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Установлений розмір</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Максимальний розмір</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Режим роботи</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Тип SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Підтримувані типи SRAM</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Тип виправлення помилок</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Асоціативність</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 нс</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>У роз&apos;ємі</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Роз&apos;єми портів</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Порт %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Тип порту</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Внутрішнє позначення</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Тип внутрішнього роз&apos;єму</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Зовнішнє позначення</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Тип зовнішнього роз&apos;єму</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Системні слоти</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Слот %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Позначення</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Ширина шини даних</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Поточне використання</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Довжина</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Адреса шини</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Живлення 5 В</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Живлення 3,3 В</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Спільний</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Сигнал PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Гаряче підключення</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Сигнал SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Біфуркація</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Вбудовані пристрої</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Пристрій %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Екземпляр типу</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Рядки OEM</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Рядок %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Параметри конфігурації</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Параметр %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Масиви пам&apos;яті</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Масив %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Призначення</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Виправлення помилок</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Максимальний обсяг</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Кількість пристроїв</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Модулі пам&apos;яті</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Банк</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Подробиці типу</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Форм-фактор</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Технологія</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 МТ/с</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Налаштована частота</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Повна ширина</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 біт</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Ширина даних</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Ранг</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Мінімальна напруга</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 мВ</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Максимальна напруга</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Налаштована напруга</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версія мікропрограми</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Енергонезалежний обсяг</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Енергозалежний обсяг</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Обсяг кешу</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Логічний обсяг</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Помилки пам&apos;яті</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Запис %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Гранулярність</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операція</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Синдром виробника</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Адреса масиву пам&apos;яті</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Адреса пристрою</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Адреси масивів пам&apos;яті</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Діапазон %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Масив</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Ширина розділу</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Адреси модулів пам&apos;яті</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Пристрій</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Позиція рядка в розділі</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Позиція чергування</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Глибина чергування даних</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Датчики напруги</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Датчик %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Пристрої охолодження</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Група пристроїв охолодження</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Номінальна швидкість</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 об/хв</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Датчики температури</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Датчики струму</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Завантаження системи</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Стан завантаження</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Додаткові відомості</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Елемент %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Рядок</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Пов&apos;язаний дескриптор</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Пов&apos;язаний зсув</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Пристрій TPM</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID виробника</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>Версія TPM</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Налаштовується мікропрограмою</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Налаштовується програмно</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Налаштовується OEM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Додаткові відомості про процесор</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процесор</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архітектура</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Перелік мікропрограм</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Мікропрограма %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Формат версії</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Найнижча підтримувана версія</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Формат ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Розмір образу</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Оновлювана</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Захищена від запису</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Пов&apos;язані компоненти</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Компонент %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>Властивості DMI</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Версія SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Структури</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Розмір структур</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Очікує продовження</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Очікує призупинення</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Виконується</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Очікує запуску</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Очікує зупинки</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Під час завантаження</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Під час запуску системи</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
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
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Версія: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Розробники Telvo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Відомості про службу</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Підтримати!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Ця програма є вільним програмним забезпеченням: ви можете поширювати та/або змінювати її на умовах GNU General Public License версії 3, опублікованої Free Software Foundation.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Переклад ліцензії GNU GPL можна знайти тут:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Посилання</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Домашня сторінка:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Вихідний код:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Розробники</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Перекладачі</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Сторонні компоненти</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Графіка та зображення</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Шлях: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Каталог журналів: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Файл журналу: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Відомості про збірку</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Гілка Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Коміт Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Компіляція</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Дата компіляції: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Час компіляції: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Відомості про версію</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Розробники Telvo</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Перекладачі Telvo</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Мови: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>Логотип продукту — розробники Telvo</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>Інші значки — з теми значків стільниці</translation>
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
        <translation>Зберегти чат...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Очистити чат</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Чат Telvo</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Надіслати повідомлення</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Користувач %1 приєднався до чату (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Користувач %1 залишив чат (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 друкує...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Користувач %1 не ввійшов у систему (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Користувач %1 увійшов у систему (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Немає під&apos;єднаних користувачів (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Не вдалося відкрити файл для запису.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Не вдається записати файл.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Повідомлення задовге. Максимальна довжина — %n символ.</numerusform>
            <numerusform>Повідомлення задовге. Максимальна довжина — %n символи.</numerusform>
            <numerusform>Повідомлення задовге. Максимальна довжина — %n символів.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Зберегти (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Друк (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Оновити (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>Файл HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Файл HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Не вдалося зберегти файл: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Зведення</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Обладнання</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операційна система</translation>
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
        <translation>Пристрої</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Відеоадаптери</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Монітори</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Принтери</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Живлення</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Драйвери</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Служби</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Процеси</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Ліцензії</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Мережеві адаптери</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Маршрути</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Підключення</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Спільні мережеві ресурси</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Відкриті файли</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Змінні середовища</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Журнали подій</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Користувачі</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Групи користувачів</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Видавець</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Шукати в Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Назва процесу</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Локальна адреса</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Локальний порт</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Віддалена адреса</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Віддалений порт</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Стан</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Властивості процесора</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Кеші</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Набір інструкцій</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Функції безпеки</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Функції керування живленням</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Функції віртуалізації</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Інші функції</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуси</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Фізичні ядра</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Логічні ядра</translation>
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
        <translation>Кеш даних L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Кеш інструкцій L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Кеш L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Асоціативність</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Повністю асоціативний</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-канальний</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Розмір рядка</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Набори</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Спільний для</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>Потоків: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Виробник драйвера</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID пристрою</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Шукати в Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Відображувана назва</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Тип запуску</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Виконуваний файл</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Шлях</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ревізія мікропрограми</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Тип шини</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Тип носія</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Твердотільний</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Обертовий</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Швидкість обертання</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 об/хв</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Обсяг кешу</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Знімна</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безпека</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Перша</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попередня</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступна</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Остання</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Тип подій</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Код події</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Джерело</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Аудит успіху</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Аудит відмови</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Власник</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Організація</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Ключ продукту</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Код продукту</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Версія ліцензії</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Тип ліцензії</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Невідоме поле</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Повне ім&apos;я</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Домашній каталог</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Термін дії пароля минув</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Термін дії пароля необмежений</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Останній вхід</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ніколи</translation>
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
        <translation>Аналоговий</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Цифровий</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Назва монітора</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Назва виробника</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID монітора</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Версія EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Дата виготовлення</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Тиждень %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Розмір образу</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 см</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Діагональ</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільність</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Частота рядків</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 кГц</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Частота кадрів</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Гц</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Піксельна частота</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 МГц</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Максимальна піксельна частота</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Тип вхідного сигналу</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Підтримувані функції</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Підтримувані відеорежими</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Назва адаптера</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Тип інтерфейсу</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Швидкість підключення</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-адреса</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP увімкнено</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP-сервер</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP-сервер № %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Адреса № %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Шлюз № %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Локальний шлях</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Поточних підключень</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Максимум підключень</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Без обмежень</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Шлях до файлу</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Кількість блокувань</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Високий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низький</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критичний</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряджається</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Немає батареї</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Джерело живлення</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Стан батареї</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Заряд батареї, %</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Час роботи за повного заряду</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Залишок часу роботи</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Назва пристрою</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Дата виготовлення</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Унікальний ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Проєктна ємність</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 мВт·год</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Ємність за повного заряду</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Знос</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Поточна ємність</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 мВ</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Розряджається</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Від мережі</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Батарея № %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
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
        <translation>Спільний</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Назва спільного ресурсу</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Кількість завдань</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Пам&apos;ять</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеансу</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Шлях</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Невідомий процес</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Бездіяльність системи</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Призначення</translation>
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
        <translation>Відображувана назва</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Тип запуску</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Виконуваний файл</translation>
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
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Найгірше</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Поріг</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Необроблене</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Дані про стан</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>Гаразд. Завжди в нормі</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>Гаразд. Значення в нормі</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Увага. Значення близьке до відмови</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Увага. Значення не в нормі</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Резервна ємність нижча за поріг</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Температура поза робочим діапазоном</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Надійність знижено</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Носій у режимі лише для читання</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Збій пристрою резервування енергозалежної пам&apos;яті</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Область постійної пам&apos;яті ненадійна</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Критичне попередження</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Датчик температури %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Доступний резерв</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Поріг доступного резерву</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Використано, %</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Прочитано даних</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Записано даних</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Команд читання від хоста</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Команд запису від хоста</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Час зайнятості контролера</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Циклів увімкнення</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Час роботи</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Небезпечних вимкнень</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Помилок носія</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Записів у журналі помилок</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Час за температури попередження</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Час за критичної температури</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Невідомий атрибут</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Робоча група</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Час роботи</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Версія вузла</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Версія клієнта</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Версія маршрутизатора</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Відомості про Telvo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архітектура</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Ліцензійний ключ</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Дата встановлення</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операційна система</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Материнська плата</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Виробник</translation>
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
        <translation>Потоки</translation>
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
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 МТ/с</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлено</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Пам&apos;ять</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (вільно %2)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Логічні диски</translation>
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
        <translation>Опис</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Рядок адаптера</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Рядок BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Тип мікросхеми</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Тип ЦАП</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Шина %1, пристрій %2, функція %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Обсяг пам&apos;яті</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Використано пам&apos;яті</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Обсяг спільної пам&apos;яті</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Використано спільної пам&apos;яті</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Частота пам&apos;яті</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 МГц</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Дата драйвера</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Версія драйвера</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Постачальник драйвера</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Модель драйвера</translation>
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
        <translation>Максимальна температура</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Швидкість вентилятора</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 об/хв</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Максимальна швидкість вентилятора</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Споживана потужність</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Отримання відомостей...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Поточна версія:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Доступна версія:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Опис оновлення:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Триває завантаження оновлення...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Оновити зараз!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Оновлень немає.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Помилка під час отримання відомостей про оновлення.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Установіть оновлення самостійно: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Буде завантажено оновлення. Після завершення завантаження програма автоматично закриється.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Усі підключені сеанси буде завершено. Підключитися буде неможливо до завершення оновлення.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Усі незбережені дані буде втрачено.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Продовжити?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Під час завантаження оновлення сталася помилка: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Завантажений файл пошкоджено.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Під час встановлення оновлення сталася помилка.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Завантаження оновлення</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Перевірка оновлень</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Встановлення оновлення. Зачекайте.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>Не вдалося перевірити оновлення</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Не задано відкритого ключа для перевірки оновлень: укажіть у налаштуваннях відкритий ключ сервера оновлень.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Зміна пароля</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Старий пароль:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Новий пароль:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Новий пароль (повтор):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Потрібно ввести старий пароль.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>Старий пароль введено неправильно.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>Новий пароль не може бути порожнім.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не може бути порожнім.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>Введені паролі не збігаються.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Захист паролем</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>Конфігурацію захищено паролем. Введіть пароль, щоб переглядати та змінювати конфігурацію.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>Пароль введено неправильно.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Інше (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Раз на день</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Раз на тиждень</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Раз на місяць</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабільний</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Альфа</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>Під час перезавантаження</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Кожні 5 хвилин</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Кожні 30 хвилин</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>Щогодини</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Кожні 6 годин</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Кожні 12 годин</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Літери та цифри</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Літери</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Цифри</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ніколи</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 секунд</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 секунд</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 секунд</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 секунд</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>Прийняти підключення</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Відхилити підключення</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>кожен %n день</numerusform>
            <numerusform>кожні %n дні</numerusform>
            <numerusform>кожні %n днів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ms</source>
        <translation>
            <numerusform>%n мс</numerusform>
            <numerusform>%n мс</numerusform>
            <numerusform>%n мс</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установити</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Не вдається записати конфігурацію. Переконайтеся, що маєте достатні права на запис.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Введено неприпустиму адресу сервера оновлень.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Введіть адресу сервера оновлень.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Введено неприпустимий відкритий ключ.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>Введено неправильну адресу маршрутизатора.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>Введено неправильний відкритий ключ маршрутизатора.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Не вдалося записати налаштування в захищену базу даних.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Видалити користувача «%1»?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Не вдалося видалити користувача.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Під час обробки пароля сталася помилка.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Сховище налаштувань недоступне.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>Файли JSON (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Експорт (файл містить секрети вузла)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безпека</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Маршрутизатор</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Користувачі</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Вхідний порт:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Бажаний спосіб захоплення екрана:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Автоматично перевіряти та встановлювати оновлення</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Перевіряти оновлення:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Канал оновлень:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Сервер оновлень:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Відкритий ключ:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Якщо сервер оновлень не вказано, використовується типовий. Якщо відкритий ключ не вказано, використовується вбудований.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Захист налаштувань паролем</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Змінити пароль</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Одноразовий пароль</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Використовувати одноразовий пароль</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Змінювати пароль:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Символи:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Кількість символів:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Підтвердження підключення</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Запитувати підтвердження під час підключення до комп&apos;ютера</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Автоматично підтверджувати підключення через:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Якщо немає активного користувача:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Заборонити завершення Telvo</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Використовувати маршрутизатор</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адреса:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Відкритий ключ:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Додати нового користувача</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Змінити користувача</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Видалити користувача</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Якщо сервер оновлень не вказано, використовується типовий. У цій збірці немає вбудованого відкритого ключа: оновлення пропонуються, лише якщо вказано відкритий ключ.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>Маршрутизатор потрібен для підключення до комп’ютера без прямого з’єднання (обхід NAT). Telvo не надає загальнодоступного маршрутизатора, але ви можете встановити власний. Маршрутизатор можна завантажити з &lt;a href=&quot;%1&quot;&gt;офіційного сайту&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Підтвердження підключення</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>Користувач %1 (%2) намагається підключитися до вашого комп&apos;ютера, тип сеансу: %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Дозволити підключення?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>Підключення буде автоматично прийнято через %n секунду.</numerusform>
            <numerusform>Підключення буде автоматично прийнято через %n секунди.</numerusform>
            <numerusform>Підключення буде автоматично прийнято через %n секунд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>Підключення буде автоматично відхилено через %n секунду.</numerusform>
            <numerusform>Підключення буде автоматично відхилено через %n секунди.</numerusform>
            <numerusform>Підключення буде автоматично відхилено через %n секунд.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Сховати</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>Розпочато запис екрана.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>Запис екрана зупинено.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Якщо вийти з Telvo, підключитися до цього комп&apos;ютера буде неможливо, доки ви знову не ввімкнете комп&apos;ютер або не запустите Telvo вручну. Ви справді хочете вийти з програми?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>IP-адреси:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Сховище налаштувань недоступне.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Немає підключення до служби</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Маршрутизатор вимкнено</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Підключення до маршрутизатора...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Підключено до маршрутизатора</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Помилка підключення</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Показати чат</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Журнал безпеки...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Налаштування...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Термінал</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Відомості про систему</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Довідка в Інтернеті...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>Про систему</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>Ваш ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>Цьому вікну потрібні права адміністратора, але програму, яка їх запитує (pkexec), не вдалося запустити. Установіть pkexec і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>Вікно з правами адміністратора несподівано закрилося. Спробуйте ще раз; якщо це повторюється, подробиці є у файлах журналу.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>Цьому вікну потрібні права адміністратора, але отримати їх не вдалося: не відповів жоден агент автентифікації стільниці, або вашому обліковому запису не дозволено діяти як адміністратор.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Від&apos;єднати</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Розблокувати мишу</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Заблокувати мишу</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Розблокувати клавіатуру</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Заблокувати клавіатуру</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Від&apos;єднати всіх</translation>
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
        <translation>Зміна налаштувань Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Для зміни налаштувань Telvo Host потрібна автентифікація</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Перегляд журналу безпеки Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>Для перегляду журналу безпеки Telvo Host потрібна автентифікація</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Перегляд відомостей про систему цього комп’ютера</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>Для перегляду відомостей про систему цього комп’ютера потрібна автентифікація</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Встановлення оновлення Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>Для встановлення оновлення Telvo Host потрібна автентифікація</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Показує ідентифікатор і пароль вузла та запитує перед підключенням консолей</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Журнал безпеки</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Пошук...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Події:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Відкрити каталог</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Подія</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробиці</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Підключення</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Відключення</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Відомості про систему</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Властивості користувача</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Ім&apos;я користувача:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Пароль (повтор):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Вимкнути обліковий запис</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Дозволені типи сеансів:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Позначити всі</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Зняти всі</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Двічі клацніть, щоб змінити</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Ім&apos;я користувача не може бути порожнім і може містити лише літери, цифри та символи _, -, ., @. Воно не може складатися лише з цифр.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>Введене ім&apos;я користувача вже існує.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Введені паролі не збігаються.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Пароль не може бути довшим за %n символ.</numerusform>
            <numerusform>Пароль не може бути довшим за %n символи.</numerusform>
            <numerusform>Пароль не може бути довшим за %n символів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль не може бути коротшим за %n символ.</numerusform>
            <numerusform>Пароль не може бути коротшим за %n символи.</numerusform>
            <numerusform>Пароль не може бути коротшим за %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Введений пароль не відповідає вимогам безпеки!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль має містити малі та великі літери, цифри й бути не коротшим за %n символ.</numerusform>
            <numerusform>Пароль має містити малі та великі літери, цифри й бути не коротшим за %n символи.</numerusform>
            <numerusform>Пароль має містити малі та великі літери, цифри й бути не коротшим за %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Ввести інший пароль?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Невідома внутрішня помилка під час створення або зміни користувача.</translation>
    </message>
</context>
</TS>
