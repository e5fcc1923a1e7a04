<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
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
        <translation>bps</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <source>Gbps</source>
        <translation>Gbps</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n ثانیه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n دقیقه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ساعت</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n روز</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>محل ذخیرهٔ تنظیمات در دسترس نیست.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>اجرای برنامه به صورت پنهان.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>صدور پارامترها به پرونده.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>ورود پارامترها از پرونده.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>هنگام ورود و صدور هیچ پیامی نمایش داده نشود.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>باز کردن پنجرهٔ تنظیمات.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>باز کردن گزارش امنیتی.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>نصب به‌روزرسانی با دسترسی مدیر.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>کانال به‌روزرسانی.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>زبان رابط کاربری.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>میزکار</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>انتقال پرونده</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>اطلاعات سیستم</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>گفتگو</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>پایانه</translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation>پروندهٔ تنظیمات مبدأ وجود ندارد.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>باز کردن پروندهٔ مبدأ ممکن نیست.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>خواندن پروندهٔ مبدأ ممکن نیست: پرونده آسیب دیده است یا قالب ناشناخته‌ای دارد.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>نوشتن پایگاه دادهٔ امن ممکن نیست.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>نوشتن تنظیمات سیستم ممکن نیست.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>پیکربندی با موفقیت وارد شد.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>این موارد نامعتبر بودند و بدون تغییر ماندند: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>خواندن پایگاه دادهٔ امن ممکن نیست.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>باز کردن پروندهٔ مقصد ممکن نیست.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>نوشتن پروندهٔ مقصد ممکن نیست.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>پیکربندی با موفقیت صادر شد.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>این پرونده رازهای میزبان را در بر دارد: داده‌های تأیید گذرواژهٔ کاربران، کلید بذر و درهم‌سازی گذرواژهٔ تنظیمات. آن را جایی نگه دارید که فقط خودتان بتوانید بخوانید.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>تنظیمات موجود بازنویسی می‌شوند. ادامه می‌دهید؟</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>دور انداختن</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>بازنشانی</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>قطع</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>تلاش دوباره</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>نادیده گرفتن</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>بازگردانی پیش‌فرض‌ها</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>ذخیرهٔ همه</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>بله برای همه</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>خیر برای همه</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>جدول</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت از ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت از نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت از مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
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
        <translation>توضیحات</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>مکان</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>مقدار اسمی</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>بیشینهٔ مقدار</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>کمینهٔ مقدار</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>رواداری</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>تفکیک‌پذیری</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>دقت</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>نشانی آغاز</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>نشانی پایان</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>سازنده</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نگارش</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>تاریخ انتشار</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>اندازهٔ ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>بازبینی</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>بازبینی میان‌افزار</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>ویژگی‌ها</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>مادربرد</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>برد %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>سازنده</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>محصول</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>شمارهٔ سریال</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>برچسب دارایی</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>مکان در شاسی</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>برد میزبان</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>نیاز به برد فرعی</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>جداشدنی</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>قابل تعویض</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>تعویض در حال کار</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>قابلیت‌ها</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>شاسی</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>شاسی %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>دارای قفل</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>شمارهٔ SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>وضعیت هنگام راه‌اندازی</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>وضعیت منبع تغذیه</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>وضعیت دمایی</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>وضعیت امنیتی</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>ارتفاع</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>کابل‌های برق</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>پردازنده‌ها</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>پردازندهٔ %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>نصب‌شده</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>خانواده</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>نام سوکت</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>سوکت</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>نوع سوکت</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>شناسه</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>ولتاژ</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>ساعت خارجی</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>بیشینهٔ سرعت</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>سرعت کنونی</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>تعداد هسته‌ها</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>هسته‌های فعال</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>تعداد رشته‌ها</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>رشته‌های فعال</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>شمارهٔ قطعه</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>پشتیبانی از ۶۴ بیت</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>چندهسته‌ای</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>رشتهٔ سخت‌افزاری</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>حفاظت از اجرا</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>مجازی‌سازی پیشرفته</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>کنترل توان و کارایی</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>حافظه‌های نهان</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>حافظهٔ نهان L%1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>سطح</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>اندازهٔ نصب‌شده</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>بیشینهٔ اندازه</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>حالت کار</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>نوع SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>انواع SRAM پشتیبانی‌شده</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>نوع تصحیح خطا</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>انجمنی بودن</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>سرعت</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>سوکتی</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>درگاه‌ها</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>درگاه %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>نوع درگاه</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>نام داخلی</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>نوع اتصال‌دهندهٔ داخلی</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>نام خارجی</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>نوع اتصال‌دهندهٔ خارجی</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>شکاف‌های سیستم</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>شکاف %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>پهنای گذرگاه داده</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>استفادهٔ کنونی</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>طول</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>نشانی گذرگاه</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>تأمین ۵ ولت</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>تأمین ۳٫۳ ولت</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>مشترک</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>سیگنال PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>اتصال در حال کار</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>سیگنال SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>انشعاب</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>دستگاه‌های روی برد</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>دستگاه %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>نمونهٔ نوع</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>رشته‌های OEM</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>رشتهٔ %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>گزینه‌های پیکربندی</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>گزینهٔ %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>آرایه‌های حافظه</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>آرایهٔ %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>کاربرد</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>تصحیح خطا</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>بیشینهٔ ظرفیت</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>تعداد دستگاه‌ها</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>ماژول‌های حافظه</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>بانک</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>جزئیات نوع</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>قالب فیزیکی</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>فناوری</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>سرعت پیکربندی‌شده</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>پهنای کل</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 بیت</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>پهنای داده</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>رتبه</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>کمینهٔ ولتاژ</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>بیشینهٔ ولتاژ</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>ولتاژ پیکربندی‌شده</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>نگارش میان‌افزار</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>اندازهٔ ماندگار</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>اندازهٔ ناماندگار</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>اندازهٔ حافظهٔ نهان</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>اندازهٔ منطقی</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>خطاهای حافظه</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>رکورد %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>دانه‌بندی</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>عملیات</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>نشانگان سازنده</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>نشانی آرایهٔ حافظه</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>نشانی دستگاه</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 بایت</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>نشانی‌های آرایهٔ حافظه</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>بازهٔ %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>آرایه</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>پهنای افراز</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>نشانی‌های ماژول حافظه</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>دستگاه</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>جایگاه ردیف در افراز</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>جایگاه درهم‌گذاری</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>عمق دادهٔ درهم‌گذاری‌شده</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>حسگرهای ولتاژ</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>حسگر %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>دستگاه‌های خنک‌کننده</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>گروه واحد خنک‌کننده</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>سرعت اسمی</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 دور در دقیقه</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>حسگرهای دما</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>حسگرهای جریان</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>راه‌اندازی سیستم</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>وضعیت راه‌اندازی</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>اطلاعات بیشتر</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>مورد %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>رشته</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>دستگیرهٔ ارجاع‌شده</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>آفست ارجاع‌شده</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>دستگاه TPM</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>شناسهٔ سازنده</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>نگارش TPM</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>قابل پیکربندی با میان‌افزار</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>قابل پیکربندی با نرم‌افزار</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>قابل پیکربندی توسط OEM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>اطلاعات بیشتر پردازنده</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>پردازنده</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>معماری</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>فهرست میان‌افزارها</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>میان‌افزار %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>قالب نگارش</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>پایین‌ترین نگارش پشتیبانی‌شده</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>قالب شناسه</translation>
    </message>
    <message>
        <source>State</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>اندازهٔ تصویر</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>قابل به‌روزرسانی</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>محافظت‌شده در برابر نوشتن</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>اجزای وابسته</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>جزء %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>متفرقه</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>ویژگی‌های DMI</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>نگارش SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>ساختارها</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>اندازهٔ ساختارها</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>در انتظار ادامه</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>در انتظار مکث</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>مکث‌شده</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>در حال اجرا</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>در انتظار آغاز</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>در انتظار توقف</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>دستی</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>هنگام بوت</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>هنگام آغاز سیستم</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>تیره</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>خودکار</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>نگارش: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>حق نشر (C) توسعه‌دهندگان Telvo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>اطلاعات سرویس</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>کمک مالی!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>این برنامه نرم‌افزار آزاد است: می‌توانید آن را تحت شرایط نگارش ۳ پروانهٔ عمومی همگانی گنو که بنیاد نرم‌افزار آزاد منتشر کرده است، بازتوزیع کنید و/یا تغییر دهید.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>ترجمهٔ پروانهٔ GNU GPL را می‌توانید اینجا بیابید:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>پیوندها</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>صفحهٔ خانگی:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>کد منبع:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>توسعه‌دهندگان</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>مترجمان</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>اجزای شخص ثالث</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>گرافیک و تصاویر</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>برنامه</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>مسیر: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>پوشهٔ گزارش‌ها: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>پروندهٔ گزارش: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>اطلاعات ساخت</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>شاخهٔ Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>کامیت Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>کامپایل</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>تاریخ کامپایل: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>زمان کامپایل: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>اطلاعات نگارش</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>توسعه‌دهندگان Telvo</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>مترجمان Telvo</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>زبان‌ها: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>نشان محصول از توسعه‌دهندگان Telvo</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>دیگر نمادها از پوستهٔ نمادهای میزکار</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>زمان</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>زمان</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>ذخیرهٔ گفتگو...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>پاک کردن گفتگو</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>گفتگوی Telvo</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>ارسال پیام</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ابزارها</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>کاربر %1 به گفتگو پیوست (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>کاربر %1 گفتگو را ترک کرد (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 در حال نوشتن است...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>کاربر %1 وارد نشده است (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>کاربر %1 وارد شده است (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>هیچ کاربر متصلی نیست (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ذخیرهٔ پرونده</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>پرونده‌های متنی (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>باز کردن پرونده برای نوشتن ممکن نشد.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>نوشتن پرونده ممکن نیست.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>پیام بیش از حد طولانی است. بیشینهٔ طول پیام %n نویسه است.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>ذخیره (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>چاپ</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>چاپ (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تازه‌سازی</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>تازه‌سازی (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>پروندهٔ HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>پروندهٔ HTML ‏(*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>ذخیرهٔ پرونده ناموفق بود: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>خلاصه</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>سخت‌افزار</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>نرم‌افزار</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>شبکه</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>سیستم‌عامل</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>پردازنده</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>دستگاه‌ها</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>درایوها</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>کارت‌های گرافیک</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>نمایشگرها</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>چاپگرها</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>گزینه‌های انرژی</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>برنامه‌ها</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>درایورها</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>سرویس‌ها</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>فرایندها</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>پروانه‌ها</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>کارت‌های شبکه</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>مسیرها</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>اتصال‌ها</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>اشتراک‌های شبکه</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>پرونده‌های باز</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>متغیرهای محیطی</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>گزارش رویدادها</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>کاربران</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>گروه‌های کاربری</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت از ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت از نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت از مقدار</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نگارش</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>ناشر</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>جستجو در Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>نام فرایند</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>قرارداد</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>نشانی محلی</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>درگاه محلی</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>نشانی دوردست</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>درگاه دوردست</translation>
    </message>
    <message>
        <source>State</source>
        <translation>وضعیت</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>ویژگی‌های پردازنده</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>حافظه‌های نهان</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>مجموعهٔ دستورالعمل</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>قابلیت‌های امنیتی</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>قابلیت‌های مدیریت انرژی</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>قابلیت‌های مجازی‌سازی</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>قابلیت‌های دیگر</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>بسته‌ها</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>هسته‌های فیزیکی</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>هسته‌های منطقی</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>دما</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>حافظهٔ نهان دادهٔ L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>حافظهٔ نهان دستورالعمل L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>حافظهٔ نهان L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>انجمنی بودن</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>کاملاً انجمنی</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 راهه</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>اندازهٔ خط</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 بایت</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>مجموعه‌ها</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>مشترک میان</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 رشته</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>سازندهٔ درایور</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>شناسهٔ دستگاه</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت از ردیف</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت از مقدار</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>جستجو در Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>نام نمایشی</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>توضیحات</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>نوع راه‌اندازی</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>پروندهٔ اجرایی</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>مسیر</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>مدل</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>شمارهٔ سریال</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>بازبینی میان‌افزار</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>نوع گذرگاه</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>نوع رسانه</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>حالت جامد</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>چرخان</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>سرعت چرخش</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 دور در دقیقه</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>اندازهٔ حافظهٔ نهان</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>جداشدنی</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>برنامه</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>امنیت</translation>
    </message>
    <message>
        <source>System</source>
        <translation>سیستم</translation>
    </message>
    <message>
        <source>First</source>
        <translation>نخستین</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>آخرین</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>نوع رویدادها</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>سطح</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>شناسهٔ رویداد</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>منبع</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>توضیحات</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>ممیزی موفق</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>ممیزی ناموفق</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>مالک</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>سازمان</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>کلید محصول</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>شناسهٔ محصول</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>نگارش پروانه</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>نوع پروانه</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>فیلد ناشناخته</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>نام کامل</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>پوشهٔ خانگی</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>گذرواژه منقضی شده</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>گذرواژه هرگز منقضی نمی‌شود</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>آخرین ورود</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>هرگز</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>گروه‌ها</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>آنالوگ</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>دیجیتال</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>نام نمایشگر</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>نام سازنده</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>شناسهٔ نمایشگر</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>شمارهٔ سریال</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>نگارش EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>تاریخ ساخت</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>هفتهٔ %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>گاما</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>اندازهٔ تصویر</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 سانتی‌متر</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>اندازهٔ قطر</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>تفکیک‌پذیری</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>بسامد افقی</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>بسامد عمودی</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>ساعت پیکسل</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>بیشینهٔ ساعت پیکسل</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>نوع سیگنال ورودی</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>قابلیت‌های پشتیبانی‌شده</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>حالت‌های ویدیویی پشتیبانی‌شده</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>نام کارت</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>نوع رابط</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>سرعت اتصال</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>نشانی MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP فعال</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>کارساز DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>کارساز DHCP شمارهٔ %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>نشانی شمارهٔ %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>دروازه</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>دروازهٔ شمارهٔ %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>توضیحات</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>مسیر محلی</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>استفاده‌های کنونی</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>بیشینهٔ استفاده</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>نامحدود</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>مسیر پرونده</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>تعداد قفل‌ها</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>باتری</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>برق شهر</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
    <message>
        <source>High</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>پایین</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>بحرانی</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>در حال شارژ</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>بدون باتری</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>منبع برق</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>وضعیت باتری</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>درصد شارژ باتری</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>زمان کار با شارژ کامل</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>زمان باقی‌ماندهٔ باتری</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>نام دستگاه</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>سازنده</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>تاریخ ساخت</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>شناسهٔ یکتا</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>شمارهٔ سریال</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>دما</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>ظرفیت طراحی</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>ظرفیت شارژ کامل</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>فرسودگی</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>ظرفیت کنونی</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>ولتاژ</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>در حال تخلیه</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>متصل به برق</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>State</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>باتری شمارهٔ %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>پیش‌فرض</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>درگاه</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>درایور</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>مشترک</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>نام اشتراک</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>تعداد کارها</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>شناسه</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>حافظه</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>شناسهٔ نشست</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>مسیر</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>فرایند ناشناخته</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>فرایند بیکاری سیستم</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>مقصد</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>ماسک</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>دروازه</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>معیار</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>نام نمایشی</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>توضیحات</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>نوع راه‌اندازی</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>پروندهٔ اجرایی</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>درایو</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت از ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت از نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت از مقدار</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>ویژگی</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>بدترین</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>آستانه</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>خام</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>دادهٔ سلامت</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>در دسترس نیست</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>سالم. همیشه موفق</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>سالم. مقدار عادی است</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>هشدار. مقدار پیش از خرابی است</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>هشدار. مقدار عادی نیست</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>ظرفیت ذخیره کمتر از آستانه است</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>دما بیرون از محدودهٔ کار است</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>قابلیت اطمینان کاهش یافته است</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>رسانه در حالت فقط‌خواندنی است</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>دستگاه پشتیبان حافظهٔ ناماندگار از کار افتاده است</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>ناحیهٔ حافظهٔ ماندگار قابل اطمینان نیست</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>هشدار بحرانی</translation>
    </message>
    <message>
        <source>None</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>دما</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>حسگر دمای %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>ذخیرهٔ در دسترس</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>آستانهٔ ذخیرهٔ در دسترس</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>درصد مصرف‌شده</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>دادهٔ خوانده‌شده</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>دادهٔ نوشته‌شده</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>فرمان‌های خواندن میزبان</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>فرمان‌های نوشتن میزبان</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>زمان مشغولی کنترل‌گر</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>دفعات روشن شدن</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>زمان روشن بودن</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>خاماوس‌های ناامن</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>خطاهای رسانه</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>مدخل‌های گزارش خطا</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>زمان در دمای هشدار</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>زمان در دمای بحرانی</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>ویژگی ناشناخته</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>دامنه</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>گروه کاری</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>مدت روشن بودن</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>رایانه</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>نگارش میزبان</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>نگارش کارخواه</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>نگارش مسیریاب</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>اطلاعات Telvo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نگارش</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>معماری</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>کلید پروانه</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>تاریخ نصب</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>سیستم‌عامل</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>سازنده</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>مدل</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>مادربرد</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>سازنده</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>بسته‌ها</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>هسته‌ها</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>رشته‌ها</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>پردازنده</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>سرعت</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>نصب‌شده</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>حافظه</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 آزاد)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>درایوهای منطقی</translation>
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
        <translation>توضیحات</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>رشتهٔ کارت</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>رشتهٔ BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>نوع تراشه</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>نوع DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>مکان</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>گذرگاه %1، دستگاه %2، تابع %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>اندازهٔ حافظه</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>حافظهٔ مصرف‌شده</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>اندازهٔ حافظهٔ مشترک</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>حافظهٔ مشترک مصرف‌شده</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>بسامد حافظه</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>تاریخ درایور</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>نگارش درایور</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>ارائه‌دهندهٔ درایور</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>مدل درایور</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>دما</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>بیشینهٔ دما</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>سرعت فن</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 دور در دقیقه</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>بیشینهٔ سرعت فن</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>مصرف برق</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>در حال دریافت اطلاعات...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>به‌روزرسانی</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>نگارش کنونی:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>نگارش موجود:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>نشانی اینترنتی:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>توضیحات به‌روزرسانی:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>در حال بارگیری به‌روزرسانی...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>هم‌اکنون به‌روزرسانی شود!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>به‌روزرسانی‌ای موجود نیست.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>خطا در دریافت اطلاعات به‌روزرسانی.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>به‌روزرسانی را خودتان نصب کنید: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>یک به‌روزرسانی بارگیری می‌شود. پس از پایان بارگیری، برنامه به طور خودکار بسته می‌شود.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>همهٔ نشست‌های متصل پایان می‌یابند. تا پایان به‌روزرسانی نمی‌توانید اتصال برقرار کنید.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>همهٔ داده‌های ذخیره‌نشده از دست می‌روند.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>ادامه می‌دهید؟</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>هنگام بارگیری به‌روزرسانی خطایی رخ داد: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>پروندهٔ بارگیری‌شده آسیب دیده است.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>هنگام نصب به‌روزرسانی خطایی رخ داد.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>بارگیری به‌روزرسانی</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>بررسی به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>در حال نصب به‌روزرسانی. لطفاً صبر کنید.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>بررسی به‌روزرسانی ناموفق بود</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>هیچ کلید عمومی برای تأیید به‌روزرسانی‌ها تنظیم نشده است: کلید عمومی کارساز به‌روزرسانی را در تنظیمات وارد کنید.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>تغییر گذرواژه</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>گذرواژهٔ قدیمی:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>گذرواژهٔ جدید:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>گذرواژهٔ جدید (تکرار):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>باید گذرواژهٔ قدیمی را وارد کنید.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>گذرواژهٔ قدیمی واردشده نادرست است.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>گذرواژهٔ جدید نمی‌تواند خالی باشد.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>گذرواژه نمی‌تواند خالی باشد.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>گذرواژه‌های واردشده یکسان نیستند.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>حفاظت با گذرواژه</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>پیکربندی با گذرواژه محافظت شده است. برای دیدن و تغییر پیکربندی، گذرواژه را وارد کنید.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>گذرواژهٔ واردشده نادرست است.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>سفارشی (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>روزی یک بار</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>هفته‌ای یک بار</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>ماهی یک بار</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>پایدار</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>بتا</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>آلفا</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>پیش‌فرض</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>هنگام راه‌اندازی دوباره</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>هر ۵ دقیقه</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>هر ۳۰ دقیقه</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>هر ساعت</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>هر ۶ ساعت</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>هر ۱۲ ساعت</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>حروف و ارقام</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>حروف</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>ارقام</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>هرگز</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>۱۵ ثانیه</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>۳۰ ثانیه</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>۴۵ ثانیه</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>۶۰ ثانیه</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>پذیرفتن اتصال</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>رد کردن اتصال</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>هر %n روز</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n دقیقه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ms</source>
        <translation>
            <numerusform>%n میلی‌ثانیه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n ثانیه</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>تنظیم</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>نوشتن پیکربندی ممکن نیست. مطمئن شوید که دسترسی نوشتن کافی دارید.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>نشانی کارساز به‌روزرسانی واردشده نامعتبر است.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>نشانی کارساز به‌روزرسانی را وارد کنید.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>کلید عمومی واردشده نامعتبر است.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>نشانی مسیریاب واردشده نادرست است.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>کلید عمومی مسیریاب واردشده نادرست است.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>نوشتن تنظیمات در پایگاه دادهٔ امن ممکن نشد.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>آیا مطمئنید که می‌خواهید کاربر «%1» را حذف کنید؟</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>حذف کاربر ممکن نشد.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>هنگام پردازش گذرواژه خطایی رخ داد.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>محل ذخیرهٔ تنظیمات در دسترس نیست.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>ورود</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>پرونده‌های JSON ‏(*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>صدور (پرونده رازهای میزبان را در بر دارد)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>امنیت</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>مسیریاب</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>کاربران</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>درگاه ورودی:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>روش ترجیحی ضبط صفحه:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>بررسی و نصب خودکار به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>بررسی به‌روزرسانی:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>کانال به‌روزرسانی:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>کارساز به‌روزرسانی:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>کلید عمومی:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>اگر کارساز به‌روزرسانی مشخص نشود، کارساز پیش‌فرض به کار می‌رود. اگر کلید عمومی مشخص نشود، کلید داخلی به کار می‌رود.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>بررسی به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>صدور</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>حفاظت از تنظیمات با گذرواژه</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>تغییر گذرواژه</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>گذرواژهٔ یک‌بارمصرف</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>فعال کردن گذرواژهٔ یک‌بارمصرف</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>تغییر گذرواژه:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>نویسه‌ها:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>تعداد نویسه‌ها:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>تأیید اتصال</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>درخواست تأیید هنگام اتصال به رایانه</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>تأیید خودکار اتصال پس از:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>اگر کاربر فعالی نباشد:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>سایر</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>جلوگیری از بستن Telvo</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>استفاده از مسیریاب</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>نشانی:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>کلید عمومی:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>افزودن کاربر جدید</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>ویرایش کاربر</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>حذف کاربر</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>تغییر</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>اگر کارساز به‌روزرسانی مشخص نشود، کارساز پیش‌فرض به کار می‌رود. این ساخت کلید عمومی داخلی ندارد: به‌روزرسانی‌ها فقط وقتی پیشنهاد می‌شوند که کلید عمومی مشخص شده باشد.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>برای اتصال به رایانه‌ای که اتصال مستقیم به آن ممکن نیست (عبور از NAT) به مسیریاب نیاز است. Telvo مسیریاب عمومی ارائه نمی‌دهد، اما می‌توانید مسیریاب خودتان را نصب کنید. مسیریاب را می‌توانید از &lt;a href=&quot;%1&quot;&gt;وب‌سایت رسمی&lt;/a&gt; بارگیری کنید.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>تأیید اتصال</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>کاربر %1 (%2) می‌خواهد با نشستی از نوع %3 به رایانهٔ شما متصل شود.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>اتصال مجاز است؟</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>اتصال پس از %n ثانیه به طور خودکار پذیرفته می‌شود.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>اتصال پس از %n ثانیه به طور خودکار رد می‌شود.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>پنهان کردن</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>نمایش</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>ضبط صفحه آغاز شد.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>ضبط صفحه متوقف شد.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>اگر از Telvo خارج شوید، تا زمانی که رایانه یا Telvo را دوباره دستی روشن نکنید، اتصال به این رایانه ممکن نخواهد بود. آیا واقعاً می‌خواهید از برنامه خارج شوید؟</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>شناسه: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>نشانی‌های IP:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>محل ذخیرهٔ تنظیمات در دسترس نیست.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>به سرویس متصل نیست</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>مسیریاب غیرفعال است</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>در حال اتصال به مسیریاب...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>به مسیریاب متصل است</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>خطای اتصال</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>نمایش گفتگو</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>گزارش امنیتی...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>تنظیمات...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>میزکار</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>پایانه</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>انتقال پرونده</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>اطلاعات سیستم</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>گفتگو</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>راهنمای برخط...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>دربارهٔ سیستم</translation>
    </message>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>شناسهٔ شما</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
    <message>
        <source>View</source>
        <translation>نما</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>پوسته</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>دسترسی</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>این پنجره به دسترسی مدیر نیاز دارد، اما برنامه‌ای که آن را درخواست می‌کند (pkexec) اجرا نشد. pkexec را نصب کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>پنجره‌ای که با دسترسی مدیر اجرا شده بود به‌طور غیرمنتظره بسته شد. دوباره تلاش کنید؛ اگر باز هم رخ داد، پرونده‌های گزارش جزئیات بیشتری دارند.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>این پنجره به دسترسی مدیر نیاز دارد، اما این دسترسی به دست نیامد: هیچ عامل احراز هویتی در میزکار پاسخ نداد، یا حساب شما اجازهٔ عمل به‌عنوان مدیر را ندارد.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>قطع اتصال</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>آزاد کردن ماوس</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>قفل کردن ماوس</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>آزاد کردن صفحه‌کلید</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>قفل کردن صفحه‌کلید</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>مکث</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>قطع اتصال همه</translation>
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
        <translation>تغییر تنظیمات Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>برای تغییر تنظیمات Telvo Host احراز هویت لازم است</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>مشاهدهٔ گزارش امنیتی Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>برای مشاهدهٔ گزارش امنیتی Telvo Host احراز هویت لازم است</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>مشاهدهٔ اطلاعات سیستم این رایانه</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>برای مشاهدهٔ اطلاعات سیستم این رایانه احراز هویت لازم است</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>نصب به‌روزرسانی Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>برای نصب به‌روزرسانی Telvo Host احراز هویت لازم است</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>شناسه و گذرواژهٔ میزبان را نشان می‌دهد و پیش از اتصال کنسول‌ها می‌پرسد</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>گزارش امنیتی</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>پرونده:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تازه‌سازی</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>جستجو...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>رویدادها:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>باز کردن پوشه</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>رویداد</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>جزئیات</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>قطع اتصال</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>اطلاعات سیستم</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>ویژگی‌های کاربر</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>نام کاربری:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>گذرواژه (تکرار):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>غیرفعال کردن حساب کاربری</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>انواع نشست مجاز:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>انتخاب همه</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>لغو انتخاب همه</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>برای تغییر دو بار کلیک کنید</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>نام کاربری نمی‌تواند خالی باشد و فقط می‌تواند شامل حروف، ارقام و نویسه‌های _، -، .، @ باشد. نام کاربری نمی‌تواند فقط از ارقام تشکیل شود.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>نام کاربری واردشده از قبل وجود دارد.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>گذرواژه‌های واردشده یکسان نیستند.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>گذرواژه نمی‌تواند بیش از %n نویسه باشد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>گذرواژه نمی‌تواند کمتر از %n نویسه باشد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>گذرواژهٔ واردشده الزامات امنیتی را برآورده نمی‌کند!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>گذرواژه باید شامل حروف کوچک و بزرگ و ارقام باشد و کمتر از %n نویسه نباشد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>می‌خواهید گذرواژهٔ دیگری وارد کنید؟</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>خطای داخلی ناشناخته هنگام ایجاد یا تغییر کاربر.</translation>
    </message>
</context>
</TS>
