<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Хранилище настроек недоступно.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Запустить приложение скрытым.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Экспортировать параметры в файл.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Импортировать параметры из файла.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>Не показывать сообщения при импорте и экспорте.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Открыть окно настроек.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Открыть журнал безопасности.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Установить обновление с правами администратора.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Канал обновлений.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Язык интерфейса.</translation>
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
        <translation>Подтверждение</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Сведения о системе</translation>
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
        <translation>Исходный файл настроек не существует.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Не удаётся открыть исходный файл.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Не удаётся прочитать исходный файл: файл повреждён или имеет неизвестный формат.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Не удаётся записать защищённую базу данных.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Не удаётся записать системные настройки.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>Конфигурация успешно импортирована.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Эти записи были недопустимы и остались без изменений: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Не удаётся прочитать защищённую базу данных.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Не удаётся открыть целевой файл.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Не удаётся записать целевой файл.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>Конфигурация успешно экспортирована.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>Файл содержит секреты узла: проверочные данные паролей пользователей, начальный ключ и хеш пароля настроек. Храните его там, где прочитать его можете только вы.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>Существующие настройки будут перезаписаны. Продолжить?</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Да для всех</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Нет для всех</translation>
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
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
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
        <translation>Нет</translation>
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
        <translation>Описание</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Номинальное значение</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Максимальное значение</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Минимальное значение</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Начальный адрес</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Конечный адрес</translation>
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
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Дата выпуска</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Размер ПЗУ</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Ревизия</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ревизия микропрограммы</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Характеристики</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Материнская плата</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Плата %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Инвентарный номер</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Расположение в корпусе</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Несущая плата</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Требуется дочерняя плата</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Съёмная</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Заменяемая</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Горячая замена</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Возможности</translation>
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
        <translation>Наличие замка</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Номер SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Состояние при загрузке</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Состояние блока питания</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Тепловое состояние</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Состояние безопасности</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Кабели питания</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Процессоры</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Процессор %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлен</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Семейство</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Обозначение разъёма</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Разъём</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Тип разъёма</translation>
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
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 В</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Внешняя частота</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 МГц</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Максимальная частота</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Текущая частота</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Число ядер</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Включено ядер</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Число потоков</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Включено потоков</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Номер детали</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Поддержка 64 бит</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Многоядерный</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Аппаратные потоки</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Защита от выполнения</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Расширенная виртуализация</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Управление питанием и производительностью</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Кэши</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Кэш L%1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Установленный размер</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Максимальный размер</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Тип SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Поддерживаемые типы SRAM</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Тип коррекции ошибок</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Ассоциативность</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 нс</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>В разъёме</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Разъёмы портов</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Порт %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Тип порта</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Внутреннее обозначение</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Тип внутреннего разъёма</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Внешнее обозначение</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Тип внешнего разъёма</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Системные слоты</translation>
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
        <translation>Ширина шины данных</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Текущее использование</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Адрес шины</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Питание 5 В</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Питание 3,3 В</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Общий</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Сигнал PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Горячее подключение</translation>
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
        <translation>Встроенные устройства</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Устройство %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Экземпляр типа</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Строки OEM</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Параметры конфигурации</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Параметр %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Массивы памяти</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Массив %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Коррекция ошибок</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Максимальный объём</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Число устройств</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Модули памяти</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Банк</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Подробности типа</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Форм-фактор</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Технология</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 МТ/с</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Настроенная частота</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Полная ширина</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 бит</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Ширина данных</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Ранг</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Минимальное напряжение</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 мВ</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Максимальное напряжение</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Настроенное напряжение</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия микропрограммы</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Энергонезависимый объём</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Энергозависимый объём</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Объём кэша</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Логический объём</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Ошибки памяти</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Запись %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Гранулярность</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Синдром производителя</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Адрес массива памяти</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Адрес устройства</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Адреса массивов памяти</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Диапазон %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Массив</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Ширина раздела</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Адреса модулей памяти</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Позиция строки в разделе</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Позиция чередования</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Глубина чередования данных</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Датчики напряжения</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Датчик %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Устройства охлаждения</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Группа устройств охлаждения</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Номинальная скорость</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 об/мин</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Датчики температуры</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Датчики тока</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Загрузка системы</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Состояние загрузки</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Дополнительные сведения</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Элемент %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Связанный дескриптор</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Связанное смещение</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Устройство TPM</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID производителя</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>Версия TPM</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Настраивается микропрограммой</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Настраивается программно</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Настраивается OEM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Дополнительные сведения о процессоре</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процессор</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архитектура</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Перечень микропрограмм</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Микропрограмма %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Формат версии</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Минимальная поддерживаемая версия</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Формат ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Размер образа</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Обновляемая</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Защищена от записи</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Связанные компоненты</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Компонент %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>Свойства DMI</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Версия SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Структуры</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Размер структур</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Ожидает продолжения</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Ожидает приостановки</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлена</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Ожидает запуска</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Ожидает остановки</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлена</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключена</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>При загрузке</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>При старте системы</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Автоматически</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Версия: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Разработчики Telvo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Сведения о службе</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Пожертвовать!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Эта программа — свободное программное обеспечение: вы можете распространять и/или изменять её на условиях GNU General Public License версии 3, опубликованной Free Software Foundation.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Перевод лицензии GNU GPL можно найти здесь:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Домашняя страница:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Исходный код:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Разработчики</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Переводчики</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Сторонние компоненты</translation>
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
        <translation>Путь: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Каталог журналов: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Файл журнала: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Сведения о сборке</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Ветка Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Коммит Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Компиляция</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Дата компиляции: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Время компиляции: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Сведения о версии</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Разработчики Telvo</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Переводчики Telvo</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Языки: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>Логотип продукта — разработчики Telvo</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>Остальные значки — из темы значков рабочего стола</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>Сохранить чат...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Очистить чат</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Чат Telvo</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Отправить сообщение</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Пользователь %1 присоединился к чату (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Пользователь %1 покинул чат (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 печатает...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Пользователь %1 не вошёл в систему (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Пользователь %1 вошёл в систему (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Нет подключённых пользователей (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Не удалось открыть файл для записи.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Не удаётся записать файл.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Сообщение слишком длинное. Максимальная длина — %n символ.</numerusform>
            <numerusform>Сообщение слишком длинное. Максимальная длина — %n символа.</numerusform>
            <numerusform>Сообщение слишком длинное. Максимальная длина — %n символов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Сохранить (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Печать (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Обновить (F5)</translation>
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
        <translation>Не удалось сохранить файл: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процессор</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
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
        <translation>Видеоадаптеры</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Мониторы</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Принтеры</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Электропитание</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Драйверы</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Службы</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Процессы</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Лицензии</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Сетевые адаптеры</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Маршруты</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Общие сетевые ресурсы</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Открытые файлы</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Переменные среды</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Журналы событий</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Группы пользователей</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Издатель</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Найти в Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Имя процесса</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Локальный адрес</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Локальный порт</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Удалённый адрес</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Удалённый порт</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Свойства процессора</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Кэши</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Набор инструкций</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Функции безопасности</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Функции управления питанием</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Функции виртуализации</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Прочие функции</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуса</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Физические ядра</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Логические ядра</translation>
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
        <translation>Кэш данных L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Кэш инструкций L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Кэш L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Ассоциативность</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Полностью ассоциативный</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-канальный</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Размер строки</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Наборы</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Общий для</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>Потоков: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Производитель драйвера</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID устройства</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Найти в Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Тип запуска</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Исполняемый файл</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ревизия микропрограммы</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Тип шины</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Тип носителя</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Твердотельный</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Вращающийся</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Скорость вращения</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 об/мин</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Объём кэша</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Съёмная</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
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
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Первая</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущая</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующая</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последняя</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Тип событий</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Код события</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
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
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Аудит успеха</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Аудит отказа</translation>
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
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Ключ продукта</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Код продукта</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Версия лицензии</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Тип лицензии</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Неизвестное поле</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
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
        <translation>Нет</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Полное имя</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Домашний каталог</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключена</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Срок действия пароля истёк</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Срок действия пароля не ограничен</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Последний вход</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>Аналоговый</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Цифровой</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Название монитора</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Название производителя</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID монитора</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Версия EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Дата изготовления</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Неделя %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Размер образа</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 см</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Диагональ</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Частота строк</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 кГц</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Гц</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Частота пикселей</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 МГц</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Максимальная частота пикселей</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Тип входного сигнала</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Поддерживаемые функции</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Поддерживаемые видеорежимы</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Имя адаптера</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Тип интерфейса</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Скорость подключения</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP включён</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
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
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Адрес № %1</translation>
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
        <translation>Описание</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Локальный путь</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Текущих подключений</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Максимум подключений</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Без ограничений</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Путь к файлу</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Число блокировок</translation>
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
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критический</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряжается</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Нет батареи</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Источник питания</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Состояние батареи</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Заряд батареи, %</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Время работы при полном заряде</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Оставшееся время работы</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Дата изготовления</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Уникальный ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Проектная ёмкость</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 мВт·ч</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Ёмкость при полном заряде</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Износ</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Текущая ёмкость</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 мВ</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Разряжается</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>От сети</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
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
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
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
        <translation>Общий</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Имя общего ресурса</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Число заданий</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеанса</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Неизвестный процесс</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Бездействие системы</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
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
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Тип запуска</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Исполняемый файл</translation>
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
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Наихудшее</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Исходное</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Данные о состоянии</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>ОК. Всегда в норме</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>ОК. Значение в норме</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Внимание. Значение близко к отказу</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Внимание. Значение не в норме</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Резервная ёмкость ниже порога</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Температура вне рабочего диапазона</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Надёжность снижена</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Носитель в режиме только для чтения</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Сбой устройства резервирования энергозависимой памяти</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Область постоянной памяти ненадёжна</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Критическое предупреждение</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Датчик температуры %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Доступный резерв</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Порог доступного резерва</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Использовано, %</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Прочитано данных</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Записано данных</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Команд чтения от хоста</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Команд записи от хоста</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Время занятости контроллера</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Циклов включения</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Небезопасных отключений</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Ошибок носителя</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Записей в журнале ошибок</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Время при температуре предупреждения</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Время при критической температуре</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Неизвестный атрибут</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Рабочая группа</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Версия узла</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Версия клиента</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Версия маршрутизатора</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Сведения о Telvo</translation>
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
        <translation>Лицензионный ключ</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Дата установки</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Материнская плата</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуса</translation>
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
        <translation>Процессор</translation>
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
        <translation>Скорость</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 МТ/с</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлен</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (свободно %2)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Логические диски</translation>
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
        <translation>Строка адаптера</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Строка BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Тип микросхемы</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Тип ЦАП</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Шина %1, устройство %2, функция %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Объём памяти</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Использовано памяти</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Объём общей памяти</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Использовано общей памяти</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Частота памяти</translation>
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
        <translation>Версия драйвера</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Поставщик драйвера</translation>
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
        <translation>Максимальная температура</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Скорость вентилятора</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 об/мин</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Максимальная скорость вентилятора</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Потребляемая мощность</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Получение сведений...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Текущая версия:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Доступная версия:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Описание обновления:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Идёт загрузка обновления...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Обновить сейчас!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Обновлений нет.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Ошибка при получении сведений об обновлении.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Установите обновление самостоятельно: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Будет загружено обновление. После завершения загрузки приложение автоматически закроется.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Все подключённые сеансы будут завершены. Подключиться будет невозможно до завершения обновления.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Все несохранённые данные будут потеряны.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>При загрузке обновления произошла ошибка: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Загруженный файл повреждён.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>При установке обновления произошла ошибка.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Загрузка обновления</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Установка обновления. Подождите.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>Не удалось проверить обновления</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Не задан открытый ключ для проверки обновлений: укажите в настройках открытый ключ сервера обновлений.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Изменение пароля</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Старый пароль:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Новый пароль:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Новый пароль (повтор):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Необходимо ввести старый пароль.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>Старый пароль введён неверно.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>Новый пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Защита паролем</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>Конфигурация защищена паролем. Введите пароль, чтобы просматривать и изменять конфигурацию.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>Пароль введён неверно.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Другое (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Раз в день</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Раз в неделю</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Раз в месяц</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабильный</translation>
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
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>При перезагрузке</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Каждые 5 минут</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Каждые 30 минут</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>Каждый час</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Каждые 6 часов</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Каждые 12 часов</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Буквы и цифры</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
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
        <translation>Принять подключение</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Отклонить подключение</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>каждый %n день</numerusform>
            <numerusform>каждые %n дня</numerusform>
            <numerusform>каждые %n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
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
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Не удаётся записать конфигурацию. Убедитесь, что у вас достаточно прав на запись.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Введён недопустимый адрес сервера обновлений.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Введите адрес сервера обновлений.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Введён недопустимый открытый ключ.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>Введён неверный адрес маршрутизатора.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>Введён неверный открытый ключ маршрутизатора.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Не удалось записать настройки в защищённую базу данных.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Удалить пользователя «%1»?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Не удалось удалить пользователя.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>При обработке пароля произошла ошибка.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Хранилище настроек недоступно.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Экспорт (файл содержит секреты узла)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Маршрутизатор</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Входящий порт:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Предпочитаемый способ захвата экрана:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Автоматически проверять и устанавливать обновления</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Проверять обновления:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Канал обновлений:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Сервер обновлений:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Открытый ключ:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Если сервер обновлений не указан, используется сервер по умолчанию. Если открытый ключ не указан, используется встроенный.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Защита настроек паролем</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Изменить пароль</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Одноразовый пароль</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Использовать одноразовый пароль</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Менять пароль:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Символы:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Число символов:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Подтверждение подключения</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Запрашивать подтверждение при подключении к компьютеру</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Автоматически подтверждать подключение через:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Если нет активного пользователя:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Запретить завершение Telvo</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Использовать маршрутизатор</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Открытый ключ:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Добавить пользователя</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Изменить пользователя</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Если сервер обновлений не указан, используется сервер по умолчанию. В этой сборке нет встроенного открытого ключа: обновления предлагаются, только если указан открытый ключ.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>Маршрутизатор нужен для подключения к компьютеру без прямого соединения (обход NAT). Telvo не предоставляет общедоступный маршрутизатор, но вы можете установить свой. Маршрутизатор можно загрузить с &lt;a href=&quot;%1&quot;&gt;официального сайта&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Подтверждение подключения</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>Пользователь %1 (%2) пытается подключиться к вашему компьютеру, тип сеанса: %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Разрешить подключение?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>Подключение будет автоматически принято через %n секунду.</numerusform>
            <numerusform>Подключение будет автоматически принято через %n секунды.</numerusform>
            <numerusform>Подключение будет автоматически принято через %n секунд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>Подключение будет автоматически отклонено через %n секунду.</numerusform>
            <numerusform>Подключение будет автоматически отклонено через %n секунды.</numerusform>
            <numerusform>Подключение будет автоматически отклонено через %n секунд.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>Началась запись экрана.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>Запись экрана остановлена.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Если выйти из Telvo, подключиться к этому компьютеру будет невозможно, пока вы снова не включите компьютер или не запустите Telvo вручную. Вы действительно хотите выйти из приложения?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>IP-адреса:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Хранилище настроек недоступно.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Нет подключения к службе</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Маршрутизатор отключён</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Подключение к маршрутизатору...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Подключено к маршрутизатору</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Показать чат</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Журнал безопасности...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Сведения о системе</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Справка в Интернете...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>О системе</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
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
        <translation>Вид</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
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
        <translation>Справка</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>Этому окну нужны права администратора, но программу, которая их запрашивает (pkexec), не удалось запустить. Установите pkexec и повторите попытку.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>Окно с правами администратора неожиданно закрылось. Попробуйте ещё раз; если это повторяется, подробности есть в файлах журнала.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>Этому окну нужны права администратора, но получить их не удалось: не ответил ни один агент аутентификации рабочего стола, либо вашей учётной записи не разрешено действовать от имени администратора.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Разблокировать мышь</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Заблокировать мышь</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Разблокировать клавиатуру</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Заблокировать клавиатуру</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Отключить всех</translation>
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
        <translation>Изменение настроек Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Для изменения настроек Telvo Host требуется аутентификация</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Просмотр журнала безопасности Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>Для просмотра журнала безопасности Telvo Host требуется аутентификация</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Просмотр сведений о системе этого компьютера</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>Для просмотра сведений о системе этого компьютера требуется аутентификация</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Установка обновления Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>Для установки обновления Telvo Host требуется аутентификация</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Показывает идентификатор и пароль узла и спрашивает перед подключением консолей</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Журнал безопасности</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>События:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть каталог</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Отключение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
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
        <translation>Сведения о системе</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Свойства пользователя</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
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
        <translation>Отключить учётную запись</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Разрешённые типы сеансов:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Дважды щёлкните, чтобы изменить</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Имя пользователя не может быть пустым и может содержать только буквы, цифры и символы _, -, ., @. Оно не может состоять только из цифр.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>Введённое имя пользователя уже существует.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Пароль не может быть длиннее %n символа.</numerusform>
            <numerusform>Пароль не может быть длиннее %n символов.</numerusform>
            <numerusform>Пароль не может быть длиннее %n символов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль не может быть короче %n символа.</numerusform>
            <numerusform>Пароль не может быть короче %n символов.</numerusform>
            <numerusform>Пароль не может быть короче %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Введённый пароль не отвечает требованиям безопасности!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль должен содержать строчные и прописные буквы, цифры и быть не короче %n символа.</numerusform>
            <numerusform>Пароль должен содержать строчные и прописные буквы, цифры и быть не короче %n символов.</numerusform>
            <numerusform>Пароль должен содержать строчные и прописные буквы, цифры и быть не короче %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Ввести другой пароль?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Неизвестная внутренняя ошибка при создании или изменении пользователя.</translation>
    </message>
</context>
</TS>
