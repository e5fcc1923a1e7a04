<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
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
            <numerusform>%n שנייה</numerusform>
            <numerusform>%n שניות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n דקה</numerusform>
            <numerusform>%n דקות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n שעה</numerusform>
            <numerusform>%n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n יום</numerusform>
            <numerusform>%n ימים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>אחסון ההגדרות אינו זמין.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>הפעלת היישום במצב מוסתר.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>ייצוא הפרמטרים לקובץ.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>ייבוא הפרמטרים מקובץ.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>לא להציג הודעות בזמן ייבוא וייצוא.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>פתיחת חלון ההגדרות.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>פתיחת יומן האבטחה.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>התקנת עדכון בהרשאות מנהל.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>ערוץ עדכונים.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>שפת הממשק.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>שולחן עבודה</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>מידע מערכת</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>צ׳אט</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>מסוף</translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation>קובץ ההגדרות המקורי אינו קיים.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>לא ניתן לפתוח את קובץ המקור.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>לא ניתן לקרוא את קובץ המקור: הקובץ פגום או בתבנית לא מוכרת.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>לא ניתן לכתוב את מסד הנתונים המאובטח.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>לא ניתן לכתוב את הגדרות המערכת.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>התצורה יובאה בהצלחה.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>הרשומות האלה לא היו תקינות ונשארו ללא שינוי: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>לא ניתן לקרוא את מסד הנתונים המאובטח.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>לא ניתן לפתוח את קובץ היעד.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>לא ניתן לכתוב את קובץ היעד.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>התצורה יוצאה בהצלחה.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>הקובץ מכיל את הסודות של המארח: נתוני האימות של סיסמאות המשתמשים, מפתח הזרע וגיבוב סיסמת ההגדרות. שמרו אותו במקום שרק אתם יכולים לקרוא.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>ההגדרות הקיימות יידרסו. להמשיך?</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>החלה</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>התעלמות מהשינויים</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>הפסקה</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>התעלמות</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>שחזור ברירות המחדל</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>שמירת הכול</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>כן לכול</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>לא לכול</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>טבלה</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתקת שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתקת שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתקת ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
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
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>מיקום</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>ערך נומינלי</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>ערך מרבי</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>ערך מזערי</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>סבולת</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>רזולוציה</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>דיוק</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>כתובת התחלה</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>כתובת סיום</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>יצרן</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>תאריך שחרור</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>גודל ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>מהדורה</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>מהדורת קושחה</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>מאפיינים</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>לוח אם</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>לוח %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>יצרן</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>מוצר</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>מספר סידורי</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>תג נכס</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>מיקום במארז</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>לוח מארח</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>דורש לוח בת</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>נשלף</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>ניתן להחלפה</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>החלפה חמה</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>תכונות</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>מארז</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>מארז %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>נעילה קיימת</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>מספר SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>מצב באתחול</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>מצב ספק הכוח</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>מצב תרמי</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>מצב אבטחה</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>גובה</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>כבלי חשמל</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>מעבדים</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>מעבד %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>מותקן</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>משפחה</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>ייעוד השקע</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>שקע</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>סוג שקע</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>מזהה</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>מתח</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>שעון חיצוני</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>מהירות מרבית</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>מהירות נוכחית</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>מספר ליבות</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>ליבות מופעלות</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>מספר תהליכונים</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>תהליכונים מופעלים</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>מק״ט</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>תומך 64 סיביות</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>מרובה ליבות</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>תהליכון חומרה</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>הגנת הרצה</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>וירטואליזציה משופרת</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>בקרת צריכת חשמל וביצועים</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>מטמונים</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>מטמון L%1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>רמה</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>גודל מותקן</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>גודל מרבי</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>מצב פעולה</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>סוג SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>סוגי SRAM נתמכים</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>סוג תיקון שגיאות</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>אסוציאטיביות</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>מהירות</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>מופעל</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>בשקע</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>מחברי יציאות</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>יציאה %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>סוג יציאה</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>ייעוד פנימי</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>סוג מחבר פנימי</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>ייעוד חיצוני</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>סוג מחבר חיצוני</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>חריצי מערכת</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>חריץ %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>ייעוד</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>רוחב אפיק הנתונים</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>שימוש נוכחי</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>אורך</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>כתובת אפיק</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>מספק 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>מספק 3.3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>משותף</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>אות PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>חיבור חם</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>אות SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>פיצול</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>התקנים מובנים</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>התקן %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>מופע הסוג</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>מחרוזות OEM</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>מחרוזת %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>אפשרויות תצורה</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>אפשרות %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>מערכי זיכרון</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>מערך %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>שימוש</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>תיקון שגיאות</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>קיבולת מרבית</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>מספר התקנים</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>רכיבי זיכרון</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>בנק</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>פרטי סוג</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>תצורה פיזית</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>טכנולוגיה</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>מהירות מוגדרת</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>רוחב כולל</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 סיביות</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>רוחב נתונים</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>דרגה</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>מתח מזערי</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>מתח מרבי</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>מתח מוגדר</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>גרסת קושחה</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>גודל בלתי נדיף</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>גודל נדיף</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>גודל מטמון</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>גודל לוגי</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>שגיאות זיכרון</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>רשומה %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>גרעיניות</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>פעולה</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>תסמונת יצרן</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>כתובת מערך הזיכרון</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>כתובת ההתקן</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 בתים</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>כתובות מערכי זיכרון</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>טווח %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>מערך</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>רוחב מחיצה</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>כתובות רכיבי זיכרון</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>התקן</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>מיקום שורה במחיצה</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>מיקום שזירה</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>עומק הנתונים השזורים</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>חיישני מתח</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>חיישן %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>התקני קירור</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>קבוצת יחידות קירור</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>מהירות נומינלית</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 סל״ד</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>חיישני טמפרטורה</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>חיישני זרם</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>אתחול המערכת</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>מצב האתחול</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>מידע נוסף</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>רשומה %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>מחרוזת</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>ידית מופנית</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>היסט מופנה</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>התקן TPM</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>מזהה יצרן</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>גרסת TPM</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>ניתן להגדרה בקושחה</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>ניתן להגדרה בתוכנה</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>ניתן להגדרה על ידי היצרן</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>מידע נוסף על המעבד</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>מעבד</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>ארכיטקטורה</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>מלאי קושחה</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>קושחה %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>תבנית גרסה</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>הגרסה הנמוכה ביותר הנתמכת</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>תבנית המזהה</translation>
    </message>
    <message>
        <source>State</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>גודל תמונה</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>ניתן לעדכון</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>מוגן מכתיבה</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>רכיבים משויכים</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>רכיב %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>שונות</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>מאפייני DMI</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>גרסת SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>מבנים</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>גודל המבנים</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>ממתין להמשך</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>ממתין להשהיה</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>מושהה</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>פועל</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>ממתין להפעלה</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>ממתין לעצירה</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>עצור</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>ידני</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>באתחול</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>בהפעלת המערכת</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>כהה</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>בהיר</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>אוטומטי</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>על אודות</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>גרסה: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>זכויות יוצרים (C) מפתחי Telvo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>מידע על השירות</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>תרומה!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>תוכנה זו היא תוכנה חופשית: מותר להפיץ אותה מחדש ו/או לשנות אותה בהתאם לתנאי הרישיון הציבורי הכללי של GNU כפי שפורסם על ידי Free Software Foundation, גרסה 3.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>אפשר גם לקבל תרגום של רישיון GNU GPL כאן:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>קישורים</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>דף הבית:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>קוד מקור:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>מפתחים</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>מתרגמים</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>רכיבי צד שלישי</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>גרפיקה ותמונות</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>יישום</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>נתיב: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>תיקיית יומנים: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>קובץ יומן: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>מידע על הבנייה</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>ענף Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit ב־Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>הידור</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>תאריך הידור: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>שעת הידור: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>מידע על הגרסה</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>מפתחי Telvo</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>מתרגמי Telvo</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>שפות: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>סמל המוצר מאת מפתחי Telvo</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>שאר הסמלים מתוך ערכת הסמלים של שולחן העבודה</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>שמירת הצ׳אט...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>ניקוי הצ׳אט</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>הצ׳אט של Telvo</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>שליחת הודעה</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>כלים</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>המשתמש %1 הצטרף לצ׳אט (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>המשתמש %1 עזב את הצ׳אט (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 מקליד...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>המשתמש %1 אינו מחובר (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>המשתמש %1 מחובר (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>אין משתמשים מחוברים (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>שמירת קובץ</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>קובצי טקסט (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>לא ניתן לפתוח את הקובץ לכתיבה.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>לא ניתן לכתוב את הקובץ.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>ההודעה ארוכה מדי. האורך המרבי הוא %n תו.</numerusform>
            <numerusform>ההודעה ארוכה מדי. האורך המרבי הוא %n תווים.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>שמירה (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>הדפסה (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>רענון (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>קובץ HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>קובץ HTML ‏(*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>שמירת הקובץ נכשלה: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>סיכום</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>חומרה</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>תוכנה</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>רשת</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>מערכת הפעלה</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>מעבד</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>התקנים</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>כוננים</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>מתאמי תצוגה</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>צגים</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>מדפסות</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>אפשרויות צריכת חשמל</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>יישומים</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>מנהלי התקנים</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>שירותים</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>תהליכים</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>רישיונות</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>מתאמי רשת</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>ניתובים</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>חיבורים</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>שיתופי רשת</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>קבצים פתוחים</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>משתני סביבה</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>יומני אירועים</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>משתמשים</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>קבוצות משתמשים</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>העתקת שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתקת שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתקת ערך</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>מפרסם</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>חיפוש ב־Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>שם התהליך</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>פרוטוקול</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>כתובת מקומית</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>יציאה מקומית</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>כתובת מרוחקת</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>יציאה מרוחקת</translation>
    </message>
    <message>
        <source>State</source>
        <translation>מצב</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>מאפייני המעבד</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>מטמונים</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>ערכת פקודות</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>תכונות אבטחה</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>תכונות ניהול צריכת חשמל</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>תכונות וירטואליזציה</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>תכונות אחרות</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>מארזים</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>ליבות פיזיות</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>ליבות לוגיות</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>טמפרטורה</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>מטמון נתונים L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>מטמון פקודות L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>מטמון L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>אסוציאטיביות</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>אסוציאטיבי לחלוטין</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 ערוצים</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>גודל שורה</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 בתים</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>קבוצות</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>משותף ל־</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 תהליכונים</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>יצרן מנהל ההתקן</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>מזהה התקן</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתקת שורה</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתקת ערך</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>חיפוש ב־Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>שם תצוגה</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>סוג הפעלה</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>קובץ הפעלה</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>נתיב</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>דגם</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>מספר סידורי</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>מהדורת קושחה</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>סוג אפיק</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>סוג מדיה</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>מצב מוצק</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>מסתובב</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>מהירות סיבוב</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 סל״ד</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>גודל מטמון</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>נשלף</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>יישום</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>אבטחה</translation>
    </message>
    <message>
        <source>System</source>
        <translation>מערכת</translation>
    </message>
    <message>
        <source>First</source>
        <translation>ראשון</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>אחרון</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>סוג האירועים</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>רמה</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>מזהה אירוע</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>מקור</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>ביקורת הצליחה</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>ביקורת נכשלה</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>בעלים</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>ארגון</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>מפתח מוצר</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>מזהה מוצר</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>גרסת רישיון</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>סוג רישיון</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>שדה לא ידוע</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>שם מלא</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>תיקיית בית</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>תוקף הסיסמה פג</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>הסיסמה אינה פגה לעולם</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>כניסה אחרונה</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>קבוצות</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>אנלוגי</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>דיגיטלי</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>שם הצג</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>שם היצרן</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>מזהה הצג</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>מספר סידורי</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>גרסת EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>תאריך ייצור</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>שבוע %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>גאמה</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>גודל תמונה</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 ס״מ</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>אלכסון</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>רזולוציה</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>תדר אופקי</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>תדר אנכי</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>שעון פיקסלים</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>שעון פיקסלים מרבי</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>סוג אות קלט</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>תכונות נתמכות</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>מצבי וידאו נתמכים</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>שם המתאם</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>סוג ממשק</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>מהירות חיבור</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>כתובת MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP מופעל</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>שרת DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>שרת DHCP מס׳ %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>כתובת מס׳ %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>שער</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>שער מס׳ %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>נתיב מקומי</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>שימושים נוכחיים</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>שימושים מרביים</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>ללא הגבלה</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>נתיב הקובץ</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>מספר נעילות</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>סוללה</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>חשמל</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>High</source>
        <translation>גבוה</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>נמוך</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>קריטי</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>בטעינה</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>אין סוללה</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>מקור מתח</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>מצב הסוללה</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>אחוז טעינת הסוללה</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>זמן פעולה בטעינה מלאה</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>זמן הפעלה שנותר</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>שם ההתקן</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>יצרן</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>תאריך ייצור</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>מזהה ייחודי</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>מספר סידורי</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>טמפרטורה</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>קיבולת מתוכננת</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>קיבולת בטעינה מלאה</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>בלאי</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>קיבולת נוכחית</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>מתח</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>בפריקה</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>מחובר לחשמל</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>State</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>סוללה מס׳ %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>מנהל התקן</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>משותף</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>שם השיתוף</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>מספר משימות</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>מזהה</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>זיכרון</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>מזהה הפעלה</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>נתיב</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>תהליך לא ידוע</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>תהליך סרק של המערכת</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>יעד</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>מסכה</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>שער</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>מדד</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>שם תצוגה</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>סוג הפעלה</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>חשבון</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>קובץ הפעלה</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>כונן</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתקת שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתקת שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתקת ערך</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>תכונה</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>הגרוע ביותר</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>סף</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>גולמי</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>נתוני תקינות</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>לא זמין</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>תקין. תמיד עבר</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>תקין. הערך רגיל</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>אזהרה. הערך מעיד על כשל קרוב</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>אזהרה. הערך אינו רגיל</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>קיבולת הרזרבה מתחת לסף</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>הטמפרטורה מחוץ לטווח הפעולה</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>האמינות ירדה</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>המדיה במצב קריאה בלבד</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>התקן הגיבוי של הזיכרון הנדיף נכשל</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>אזור הזיכרון הקבוע אינו אמין</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>אזהרה קריטית</translation>
    </message>
    <message>
        <source>None</source>
        <translation>אין</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>טמפרטורה</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>חיישן טמפרטורה %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>רזרבה זמינה</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>סף הרזרבה הזמינה</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>אחוז שנוצל</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>נתונים שנקראו</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>נתונים שנכתבו</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>פקודות קריאה מהמארח</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>פקודות כתיבה מהמארח</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>זמן עסוק של הבקר</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>מחזורי הפעלה</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>זמן פעולה</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>כיבויים לא בטוחים</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>שגיאות מדיה</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>רשומות ביומן השגיאות</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>זמן בטמפרטורת אזהרה</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>זמן בטמפרטורה קריטית</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>תכונה לא ידועה</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>תחום</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>קבוצת עבודה</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>זמן פעולה</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>מחשב</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>גרסת המארח</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>גרסת הלקוח</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>גרסת הנתב</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>מידע על Telvo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>ארכיטקטורה</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>מפתח רישיון</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>תאריך התקנה</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>מערכת הפעלה</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>יצרן</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>דגם</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>לוח אם</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>יצרן</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>מארזים</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>ליבות</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>תהליכונים</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>מעבד</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>מהירות</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>מותקן</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>זיכרון</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 פנויים)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>כוננים לוגיים</translation>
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
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>מחרוזת המתאם</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>מחרוזת ה־BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>סוג השבב</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>סוג DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>מיקום</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>אפיק %1, התקן %2, פונקציה %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>גודל הזיכרון</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>זיכרון בשימוש</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>גודל הזיכרון המשותף</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>זיכרון משותף בשימוש</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>תדר הזיכרון</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>תאריך מנהל ההתקן</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>גרסת מנהל ההתקן</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>ספק מנהל ההתקן</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>דגם מנהל ההתקן</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>טמפרטורה</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>טמפרטורה מרבית</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>מהירות המאוורר</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 סל״ד</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>מהירות מאוורר מרבית</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>צריכת חשמל</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>מקבל מידע...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>הגרסה הנוכחית:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>הגרסה הזמינה:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>כתובת:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>תיאור העדכון:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>הורדת העדכון מתבצעת...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>לעדכן עכשיו!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>אין עדכונים זמינים.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>שגיאה בקבלת מידע על העדכון.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>התקינו את העדכון בעצמכם: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>עדכון יורד. בסיום ההורדה היישום ייסגר אוטומטית.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>כל ההפעלות המחוברות יסתיימו. לא יהיה אפשר להתחבר עד שהעדכון יושלם.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>כל הנתונים שלא נשמרו יאבדו.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>להמשיך?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>אירעה שגיאה בהורדת העדכון: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>הקובץ שהורד פגום.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>אירעה שגיאה בהתקנת העדכון.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>הורדת העדכון</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>בדיקת עדכונים</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>העדכון מותקן. נא להמתין.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>בדיקת העדכונים נכשלה</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>לא הוגדר מפתח ציבורי לאימות עדכונים: יש להזין בהגדרות את המפתח הציבורי של שרת העדכונים.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>שינוי סיסמה</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>הסיסמה הישנה:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>הסיסמה החדשה:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>הסיסמה החדשה (שוב):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>יש להזין את הסיסמה הישנה.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>הסיסמה הישנה שהוזנה שגויה.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>הסיסמה החדשה לא יכולה להיות ריקה.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>הסיסמה לא יכולה להיות ריקה.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>הסיסמאות שהוזנו אינן תואמות.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>הגנה בסיסמה</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>התצורה מוגנת בסיסמה. יש להזין את הסיסמה כדי לצפות בתצורה ולשנות אותה.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>הסיסמה שהוזנה שגויה.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>מותאם אישית (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>פעם ביום</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>פעם בשבוע</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>פעם בחודש</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>יציב</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>בטא</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>אלפא</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>באתחול מחדש</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>כל 5 דקות</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>כל 30 דקות</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>כל שעה</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>כל 6 שעות</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>כל 12 שעות</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>אותיות וספרות</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>אותיות</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>ספרות</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 שניות</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 שניות</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 שניות</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 שניות</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>קבלת החיבור</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>דחיית החיבור</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>כל %n יום</numerusform>
            <numerusform>כל %n ימים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n דקה</numerusform>
            <numerusform>%n דקות</numerusform>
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
            <numerusform>%n שנייה</numerusform>
            <numerusform>%n שניות</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>הגדרה</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>לא ניתן לכתוב את התצורה. יש לוודא שיש לכם הרשאות כתיבה מספיקות.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>כתובת שרת העדכונים שהוזנה אינה תקינה.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>יש להזין את כתובת שרת העדכונים.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>המפתח הציבורי שהוזן אינו תקין.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>כתובת הנתב שהוזנה שגויה.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>המפתח הציבורי של הנתב שהוזן שגוי.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>לא ניתן היה לכתוב את ההגדרות למסד הנתונים המאובטח.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>למחוק את המשתמש „%1”?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>לא ניתן היה למחוק את המשתמש.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>אירעה שגיאה בעיבוד הסיסמה.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>אחסון ההגדרות אינו זמין.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>ייבוא</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>קובצי JSON ‏(*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>ייצוא (הקובץ מכיל את הסודות של המארח)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>אבטחה</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>נתב</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>משתמשים</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>יציאה נכנסת:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>לכידת מסך מועדפת:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>עדכונים</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>בדיקה והתקנה אוטומטית של עדכונים</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>בדיקת עדכונים:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>ערוץ עדכונים:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>שרת עדכונים:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>מפתח ציבורי:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>אם לא צוין שרת עדכונים, נעשה שימוש בשרת ברירת המחדל. אם לא צוין מפתח ציבורי, נעשה שימוש במפתח המובנה.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>בדיקת עדכונים</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ייצוא</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>הגנה על ההגדרות בסיסמה</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>שינוי סיסמה</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>סיסמה חד־פעמית</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>הפעלת סיסמה חד־פעמית</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>החלפת הסיסמה:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>תווים:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>מספר התווים:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>אישור חיבור</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>לדרוש אישור כשמתחברים למחשב</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>אישור אוטומטי של החיבור לאחר:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>אם אין משתמש פעיל:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>אחר</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>מניעת כיבוי של Telvo</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>שימוש בנתב</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>כתובת:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>מפתח ציבורי:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>הוספת משתמש חדש</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>עריכת משתמש</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>מחיקת משתמש</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>שינוי</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>אם לא צוין שרת עדכונים, נעשה שימוש בשרת ברירת המחדל. לבנייה זו אין מפתח ציבורי מובנה: עדכונים מוצעים רק כשמצוין מפתח ציבורי.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>נתב נדרש כדי להתחבר למחשב כשאין חיבור ישיר (עקיפת NAT). ‏Telvo אינה מספקת נתב ציבורי, אך אפשר להתקין נתב משלכם. אפשר להוריד את הנתב מ&lt;a href=&quot;%1&quot;&gt;האתר הרשמי&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>אישור חיבור</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>המשתמש %1 (%2) מנסה להתחבר למחשב שלך בהפעלה מסוג %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>לאשר את החיבור?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>החיבור יאושר אוטומטית בעוד %n שנייה.</numerusform>
            <numerusform>החיבור יאושר אוטומטית בעוד %n שניות.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>החיבור יידחה אוטומטית בעוד %n שנייה.</numerusform>
            <numerusform>החיבור יידחה אוטומטית בעוד %n שניות.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>הסתרה</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>הצגה</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>הקלטת המסך התחילה.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>הקלטת המסך הופסקה.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>אם תצאו מ־Telvo, לא יהיה אפשר להתחבר למחשב הזה עד שתפעילו שוב את המחשב או את Telvo ידנית. האם באמת לצאת מהיישום?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>מזהה: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>כתובות IP:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>אחסון ההגדרות אינו זמין.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>לא מחובר לשירות</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>הנתב מושבת</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>מתחבר לנתב...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>מחובר לנתב</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>שגיאת חיבור</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>הצגת הצ׳אט</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>יומן אבטחה...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>הגדרות...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>שולחן עבודה</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>מסוף</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>מידע מערכת</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>צ׳אט</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>עזרה מקוונת...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>על אודות המערכת</translation>
    </message>
    <message>
        <source>About</source>
        <translation>על אודות</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>המזהה שלך</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>View</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>ערכת נושא</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>גישה</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>החלון דורש הרשאות מנהל, אך לא ניתן היה להפעיל את התוכנית שמבקשת אותן (pkexec). יש להתקין את pkexec ולנסות שוב.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>החלון עם הרשאות המנהל נסגר באופן בלתי צפוי. נסו שוב; אם זה חוזר, בקובצי היומן יש פרטים נוספים.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>החלון דורש הרשאות מנהל, אך לא ניתן היה לקבל אותן: אף סוכן אימות של שולחן העבודה לא ענה, או שלחשבון שלך אין הרשאה לפעול כמנהל.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>ניתוק</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>שחרור העכבר</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>נעילת העכבר</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>שחרור המקלדת</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>נעילת המקלדת</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>השהיה</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>ניתוק כולם</translation>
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
        <translation>שינוי ההגדרות של Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>נדרש אימות כדי לשנות את ההגדרות של Telvo Host</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>הצגת יומן האבטחה של Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>נדרש אימות כדי להציג את יומן האבטחה של Telvo Host</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>הצגת פרטי המערכת של מחשב זה</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>נדרש אימות כדי להציג את פרטי המערכת של מחשב זה</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>התקנת עדכון של Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>נדרש אימות כדי להתקין עדכון של Telvo Host</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>מציג את המזהה והסיסמה של המארח ושואל לפני שמסופים מתחברים</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>יומן אבטחה</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>קובץ:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>חיפוש...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>אירועים:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>פתיחת תיקייה</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>אירוע</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>פרטים</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>התחברות</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>התנתקות</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>מידע מערכת</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>מאפייני משתמש</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>סיסמה (שוב):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>השבתת חשבון המשתמש</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>סוגי הפעלות מותרים:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>סימון הכול</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>ביטול סימון הכול</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>לחיצה כפולה לשינוי</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>שם המשתמש לא יכול להיות ריק ויכול להכיל רק אותיות, ספרות והתווים _, -, ., @. הוא לא יכול להיות מורכב מספרות בלבד.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>שם המשתמש שהוזן כבר קיים.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>הסיסמאות שהוזנו אינן תואמות.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>הסיסמה לא יכולה להיות ארוכה מ־%n תו.</numerusform>
            <numerusform>הסיסמה לא יכולה להיות ארוכה מ־%n תווים.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>הסיסמה לא יכולה להיות קצרה מ־%n תו.</numerusform>
            <numerusform>הסיסמה לא יכולה להיות קצרה מ־%n תווים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>הסיסמה שהוזנה אינה עומדת בדרישות האבטחה!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>הסיסמה חייבת להכיל אותיות קטנות וגדולות וספרות, ולא להיות קצרה מ־%n תו.</numerusform>
            <numerusform>הסיסמה חייבת להכיל אותיות קטנות וגדולות וספרות, ולא להיות קצרה מ־%n תווים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>להזין סיסמה אחרת?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>שגיאה פנימית לא ידועה ביצירה או בשינוי של משתמש.</translation>
    </message>
</context>
</TS>
