<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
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
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ώρα</numerusform>
            <numerusform>%n ώρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n ημέρα</numerusform>
            <numerusform>%n ημέρες</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Ο χώρος αποθήκευσης των ρυθμίσεων δεν είναι διαθέσιμος.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Εκκίνηση της εφαρμογής σε απόκρυψη.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Εξαγωγή παραμέτρων σε αρχείο.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Εισαγωγή παραμέτρων από αρχείο.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>Να μην εμφανίζονται μηνύματα κατά την εισαγωγή και την εξαγωγή.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Άνοιγμα του παραθύρου ρυθμίσεων.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Άνοιγμα του αρχείου καταγραφής ασφαλείας.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Εγκατάσταση ενημέρωσης με δικαιώματα διαχειριστή.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Κανάλι ενημερώσεων.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Γλώσσα της διεπαφής.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Επιβεβαίωση</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Πληροφορίες συστήματος</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Τερματικό</translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation>Το αρχείο ρυθμίσεων προέλευσης δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου προέλευσης.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου προέλευσης: το αρχείο είναι κατεστραμμένο ή έχει άγνωστη μορφή.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Δεν είναι δυνατή η εγγραφή στην ασφαλή βάση δεδομένων.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Δεν είναι δυνατή η εγγραφή των ρυθμίσεων συστήματος.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>Η διαμόρφωση εισήχθη με επιτυχία.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Αυτές οι καταχωρίσεις δεν ήταν έγκυρες και παρέμειναν αμετάβλητες: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της ασφαλούς βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου προορισμού.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου προορισμού.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>Η διαμόρφωση εξήχθη με επιτυχία.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>Το αρχείο περιέχει τα μυστικά του κεντρικού υπολογιστή: τα δεδομένα επαλήθευσης κωδικών των χρηστών, το κλειδί σπόρου και τον κατακερματισμό του κωδικού ρυθμίσεων. Φυλάξτε το εκεί όπου μόνο εσείς μπορείτε να το διαβάσετε.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>Οι υπάρχουσες ρυθμίσεις θα αντικατασταθούν. Συνέχεια;</translation>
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
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Ματαίωση</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Παράβλεψη</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Αποθήκευση όλων</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ναι σε όλα</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Όχι σε όλα</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Πίνακας</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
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
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Ονομαστική τιμή</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Μέγιστη τιμή</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Ελάχιστη τιμή</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Ανοχή</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Ακρίβεια</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Διεύθυνση έναρξης</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Διεύθυνση λήξης</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Κατασκευαστής</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Ημερομηνία κυκλοφορίας</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Μέγεθος ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Αναθεώρηση</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Αναθεώρηση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Χαρακτηριστικά</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Μητρική πλακέτα</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Πλακέτα %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Κατασκευαστής</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Προϊόν</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Ετικέτα παγίου</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Θέση στο πλαίσιο</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Πλακέτα υποδοχής</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Απαιτεί θυγατρική πλακέτα</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Αφαιρούμενη</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Αντικαταστάσιμη</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Αντικατάσταση εν λειτουργία</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Δυνατότητες</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Πλαίσιο</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Πλαίσιο %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Υπάρχει κλειδαριά</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Αριθμός SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Κατάσταση κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Κατάσταση τροφοδοτικού</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Θερμική κατάσταση</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Κατάσταση ασφαλείας</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Ύψος</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Καλώδια ρεύματος</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Επεξεργαστές</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Επεξεργαστής %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Εγκατεστημένος</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Οικογένεια</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Ονομασία υποδοχής</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Υποδοχή</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Τύπος υποδοχής</translation>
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
        <translation>Τάση</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Εξωτερικό ρολόι</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Μέγιστη ταχύτητα</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Τρέχουσα ταχύτητα</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Αριθμός πυρήνων</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Ενεργοί πυρήνες</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Αριθμός νημάτων</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Ενεργά νήματα</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Κωδικός εξαρτήματος</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Υποστήριξη 64 bit</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Πολυπύρηνος</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Νήμα υλικού</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Προστασία εκτέλεσης</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Βελτιωμένη εικονικοποίηση</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Έλεγχος ισχύος/απόδοσης</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Κρυφές μνήμες</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Κρυφή μνήμη L%1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Επίπεδο</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Εγκατεστημένο μέγεθος</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Μέγιστο μέγεθος</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Τρόπος λειτουργίας</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Τύπος SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Υποστηριζόμενοι τύποι SRAM</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Τύπος διόρθωσης σφαλμάτων</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Συσχετιστικότητα</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Σε υποδοχή</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Συνδετήρες θυρών</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Θύρα %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Τύπος θύρας</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Εσωτερική ονομασία</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Τύπος εσωτερικού συνδετήρα</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Εξωτερική ονομασία</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Τύπος εξωτερικού συνδετήρα</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Υποδοχές συστήματος</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Υποδοχή %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Ονομασία</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Εύρος διαύλου δεδομένων</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Τρέχουσα χρήση</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Μήκος</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Διεύθυνση διαύλου</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Παρέχει 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Παρέχει 3,3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Κοινόχρηστο</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Σήμα PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Σύνδεση εν λειτουργία</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Σήμα SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Διακλάδωση</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Ενσωματωμένες συσκευές</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Συσκευή %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Στιγμιότυπο τύπου</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Συμβολοσειρές OEM</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Συμβολοσειρά %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Επιλογές διαμόρφωσης</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Επιλογή %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Συστοιχίες μνήμης</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Συστοιχία %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Χρήση</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Διόρθωση σφαλμάτων</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Μέγιστη χωρητικότητα</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Αριθμός συσκευών</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Συσκευές μνήμης</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Τράπεζα</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Λεπτομέρειες τύπου</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Μορφή</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Τεχνολογία</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Ρυθμισμένη ταχύτητα</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Συνολικό εύρος</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Εύρος δεδομένων</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Ελάχιστη τάση</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Μέγιστη τάση</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Ρυθμισμένη τάση</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Έκδοση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Μη πτητικό μέγεθος</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Πτητικό μέγεθος</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Μέγεθος κρυφής μνήμης</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Λογικό μέγεθος</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Σφάλματα μνήμης</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Εγγραφή %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Λεπτομέρεια</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Σύνδρομο κατασκευαστή</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Διεύθυνση συστοιχίας μνήμης</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Διεύθυνση συσκευής</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Διευθύνσεις συστοιχιών μνήμης</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Περιοχή %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Συστοιχία</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Εύρος διαμερίσματος</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Διευθύνσεις συσκευών μνήμης</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Θέση γραμμής στο διαμέρισμα</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Θέση διαπλοκής</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Βάθος διαπλεκόμενων δεδομένων</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Αισθητήρες τάσης</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Αισθητήρας %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Συσκευές ψύξης</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Ομάδα μονάδων ψύξης</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Ονομαστική ταχύτητα</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 σ.α.λ.</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Αισθητήρες θερμοκρασίας</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Αισθητήρες ρεύματος</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Εκκίνηση συστήματος</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Κατάσταση εκκίνησης</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Πρόσθετες πληροφορίες</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Καταχώριση %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Συμβολοσειρά</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Αναφερόμενος δείκτης</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Αναφερόμενη μετατόπιση</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Συσκευή TPM</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID κατασκευαστή</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>Έκδοση TPM</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Ρυθμίζεται από το υλικολογισμικό</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Ρυθμίζεται από λογισμικό</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Ρυθμίζεται από τον OEM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Πρόσθετες πληροφορίες επεξεργαστή</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Επεξεργαστής</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Αρχιτεκτονική</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Απογραφή υλικολογισμικού</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Υλικολογισμικό %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Μορφή έκδοσης</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Παλαιότερη υποστηριζόμενη έκδοση</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Μορφή ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Ενημερώσιμο</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Προστασία εγγραφής</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Σχετικά στοιχεία</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Στοιχείο %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Διάφορα</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>Ιδιότητες DMI</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Έκδοση SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Δομές</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Μέγεθος δομών</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Εκκρεμεί συνέχιση</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Εκκρεμεί παύση</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Σε παύση</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Εκτελείται</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Εκκρεμεί έναρξη</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Εκκρεμεί διακοπή</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Διακόπηκε</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Απενεργοποιημένο</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Κατά την έναρξη του συστήματος</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Σκούρο</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φωτεινό</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Έκδοση: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Οι προγραμματιστές του Telvo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Πληροφορίες υπηρεσίας</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Δωρεά!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Αυτό το πρόγραμμα είναι ελεύθερο λογισμικό: μπορείτε να το αναδιανείμετε και/ή να το τροποποιήσετε σύμφωνα με τους όρους της GNU General Public License, έκδοση 3, όπως δημοσιεύτηκε από το Free Software Foundation.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Μπορείτε επίσης να βρείτε μετάφραση της άδειας GNU GPL εδώ:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Σύνδεσμοι</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Αρχική σελίδα:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Πηγαίος κώδικας:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Προγραμματιστές</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Μεταφραστές</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Στοιχεία τρίτων</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Γραφικά και εικόνες</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Διαδρομή: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Φάκελος αρχείων καταγραφής: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Αρχείο καταγραφής: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Πληροφορίες δόμησης</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Κλάδος Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Μεταγλώττιση</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Ημερομηνία μεταγλώττισης: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Ώρα μεταγλώττισης: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Πληροφορίες έκδοσης</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Οι προγραμματιστές του Telvo</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Οι μεταφραστές του Telvo</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Γλώσσες: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>Το λογότυπο του προϊόντος από τους προγραμματιστές του Telvo</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>Τα υπόλοιπα εικονίδια από το θέμα εικονιδίων της επιφάνειας εργασίας</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>Αποθήκευση συνομιλίας...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Εκκαθάριση συνομιλίας</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Συνομιλία Telvo</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Αποστολή μηνύματος</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Εργαλεία</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Ο χρήστης %1 συμμετέχει στη συνομιλία (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Ο χρήστης %1 αποχώρησε από τη συνομιλία (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>Ο/Η %1 πληκτρολογεί...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Ο χρήστης %1 δεν έχει συνδεθεί (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Ο χρήστης %1 έχει συνδεθεί (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Δεν υπάρχουν συνδεδεμένοι χρήστες (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Αρχεία κειμένου (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου για εγγραφή.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Το μήνυμα είναι πολύ μεγάλο. Το μέγιστο μήκος είναι %n χαρακτήρας.</numerusform>
            <numerusform>Το μήνυμα είναι πολύ μεγάλο. Το μέγιστο μήκος είναι %n χαρακτήρες.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Αποθήκευση (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Εκτύπωση (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Ανανέωση (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>Αρχείο HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Αρχείο HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Αποτυχία αποθήκευσης αρχείου: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Σύνοψη</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Υλικό</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Λογισμικό</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Λειτουργικό σύστημα</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Επεξεργαστής</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Συσκευές</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Μονάδες δίσκου</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Προσαρμογείς οθόνης</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Οθόνες</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Εκτυπωτές</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Επιλογές ενέργειας</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Εφαρμογές</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Προγράμματα οδήγησης</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Υπηρεσίες</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Διεργασίες</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Άδειες χρήσης</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Προσαρμογείς δικτύου</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Διαδρομές</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Συνδέσεις</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Κοινόχρηστοι φάκελοι δικτύου</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Ανοιχτά αρχεία</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Μεταβλητές περιβάλλοντος</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Αρχεία καταγραφής συμβάντων</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Χρήστες</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Ομάδες χρηστών</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Εκδότης</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Αναζήτηση στο Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Όνομα διεργασίας</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Πρωτόκολλο</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Τοπική διεύθυνση</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Τοπική θύρα</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Απομακρυσμένη διεύθυνση</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Απομακρυσμένη θύρα</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Ιδιότητες επεξεργαστή</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Κρυφές μνήμες</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Σύνολο εντολών</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Δυνατότητες ασφαλείας</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Δυνατότητες διαχείρισης ενέργειας</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Δυνατότητες εικονικοποίησης</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Άλλες δυνατότητες</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Πακέτα</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Φυσικοί πυρήνες</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Λογικοί πυρήνες</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>Κρυφή μνήμη δεδομένων L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Κρυφή μνήμη εντολών L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Κρυφή μνήμη L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Συσχετιστικότητα</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Πλήρως συσχετιστική</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 δρόμων</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Μέγεθος γραμμής</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Σύνολα</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Κοινή χρήση από</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 νήματα</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Κατασκευαστής προγράμματος οδήγησης</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Αναζήτηση στο Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Εμφανιζόμενο όνομα</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Τύπος εκκίνησης</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Εκτελέσιμο αρχείο</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Αναθεώρηση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Τύπος διαύλου</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Τύπος μέσου</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Στερεάς κατάστασης</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Περιστρεφόμενος</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Ταχύτητα περιστροφής</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Μέγεθος κρυφής μνήμης</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Αφαιρούμενη</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Ασφάλεια</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Πρώτη</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενη</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενη</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Τελευταία</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Τύπος συμβάντων</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Επίπεδο</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID συμβάντος</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Προέλευση</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Επιτυχής έλεγχος</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Αποτυχημένος έλεγχος</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Κάτοχος</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Οργανισμός</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Κλειδί προϊόντος</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID προϊόντος</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Έκδοση άδειας</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Τύπος άδειας</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Άγνωστο πεδίο</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Πλήρες όνομα</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Αρχικός κατάλογος</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Απενεργοποιημένο</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Ο κωδικός πρόσβασης έληξε</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Ο κωδικός πρόσβασης δεν λήγει ποτέ</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Τελευταία σύνδεση</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ποτέ</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Ομάδες</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>Αναλογική</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Ψηφιακή</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Όνομα οθόνης</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Όνομα κατασκευαστή</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID οθόνης</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Έκδοση EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Ημερομηνία κατασκευής</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Εβδομάδα %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Γάμμα</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Διαγώνιος</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Οριζόντια συχνότητα</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Κατακόρυφη συχνότητα</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Ρολόι εικονοστοιχείων</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Μέγιστο ρολόι εικονοστοιχείων</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Τύπος σήματος εισόδου</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Υποστηριζόμενες δυνατότητες</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Υποστηριζόμενες λειτουργίες βίντεο</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Όνομα προσαρμογέα</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Τύπος διασύνδεσης</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Ταχύτητα σύνδεσης</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Διεύθυνση MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP ενεργό</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Διακομιστής DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>Διακομιστής DHCP #%1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Διεύθυνση #%1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Πύλη</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Πύλη #%1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Τοπική διαδρομή</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Τρέχουσες χρήσεις</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Μέγιστες χρήσεις</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Απεριόριστες</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Διαδρομή αρχείου</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Αριθμός κλειδωμάτων</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Μπαταρία</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Ρεύμα δικτύου</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Κρίσιμη</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Φόρτιση</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Χωρίς μπαταρία</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Πηγή ρεύματος</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Κατάσταση μπαταρίας</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Ποσοστό φόρτισης μπαταρίας</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Διάρκεια με πλήρη φόρτιση</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Υπολειπόμενη διάρκεια μπαταρίας</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Όνομα συσκευής</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Κατασκευαστής</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Ημερομηνία κατασκευής</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Μοναδικό ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Χωρητικότητα σχεδίασης</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Χωρητικότητα πλήρους φόρτισης</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Φθορά</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Τρέχουσα χωρητικότητα</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Τάση</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Αποφόρτιση</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Σε ρεύμα δικτύου</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Μπαταρία #%1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Πρόγραμμα οδήγησης</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Κοινόχρηστο</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Όνομα κοινόχρηστου φακέλου</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Αριθμός εργασιών</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Μνήμη</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID περιόδου λειτουργίας</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Άγνωστη διεργασία</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Διεργασία αδράνειας συστήματος</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Προορισμός</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Μάσκα</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Πύλη</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Μετρική</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>Εμφανιζόμενο όνομα</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Τύπος εκκίνησης</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Λογαριασμός</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Εκτελέσιμο αρχείο</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Μονάδα δίσκου</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Χαρακτηριστικό</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Χειρότερη</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Όριο</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ακατέργαστη</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Δεδομένα υγείας</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Μη διαθέσιμο</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Πάντα επιτυχές</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Η τιμή είναι κανονική</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Προειδοποίηση. Η τιμή προμηνύει βλάβη</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Προειδοποίηση. Η τιμή δεν είναι κανονική</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Η εφεδρική χωρητικότητα είναι κάτω από το όριο</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Η θερμοκρασία είναι εκτός του εύρους λειτουργίας</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Η αξιοπιστία έχει μειωθεί</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Το μέσο είναι σε λειτουργία μόνο ανάγνωσης</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Η συσκευή αντιγράφου ασφαλείας της πτητικής μνήμης απέτυχε</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Η περιοχή μόνιμης μνήμης δεν είναι αξιόπιστη</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Κρίσιμη προειδοποίηση</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Αισθητήρας θερμοκρασίας %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Διαθέσιμο εφεδρικό</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Όριο διαθέσιμου εφεδρικού</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Ποσοστό χρήσης</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Δεδομένα που διαβάστηκαν</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Δεδομένα που γράφτηκαν</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Εντολές ανάγνωσης κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Εντολές εγγραφής κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Χρόνος απασχόλησης ελεγκτή</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Κύκλοι τροφοδοσίας</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Χρόνος λειτουργίας</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Μη ασφαλείς τερματισμοί</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Σφάλματα μέσου</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Καταχωρίσεις αρχείου σφαλμάτων</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Χρόνος σε θερμοκρασία προειδοποίησης</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Χρόνος σε κρίσιμη θερμοκρασία</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Άγνωστο χαρακτηριστικό</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Ομάδα εργασίας</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Χρόνος λειτουργίας</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Υπολογιστής</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Έκδοση κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Έκδοση πελάτη</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Έκδοση δρομολογητή</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Πληροφορίες Telvo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Αρχιτεκτονική</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Κλειδί άδειας</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Ημερομηνία εγκατάστασης</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Λειτουργικό σύστημα</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Κατασκευαστής</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Μητρική πλακέτα</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Κατασκευαστής</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Πακέτα</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Πυρήνες</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Νήματα</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Επεξεργαστής</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Εγκατεστημένος</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Μνήμη</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 ελεύθερα)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Λογικές μονάδες δίσκου</translation>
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
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Συμβολοσειρά προσαρμογέα</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Συμβολοσειρά BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Τύπος κυκλώματος</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Τύπος DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Δίαυλος %1, συσκευή %2, λειτουργία %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Μέγεθος μνήμης</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Χρησιμοποιούμενη μνήμη</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Μέγεθος κοινόχρηστης μνήμης</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Χρησιμοποιούμενη κοινόχρηστη μνήμη</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Συχνότητα μνήμης</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Ημερομηνία προγράμματος οδήγησης</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Έκδοση προγράμματος οδήγησης</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Πάροχος προγράμματος οδήγησης</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Μοντέλο προγράμματος οδήγησης</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Μέγιστη θερμοκρασία</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Ταχύτητα ανεμιστήρα</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Μέγιστη ταχύτητα ανεμιστήρα</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Κατανάλωση ισχύος</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Λήψη πληροφοριών...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Τρέχουσα έκδοση:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Διαθέσιμη έκδοση:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Περιγραφή ενημέρωσης:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Λήψη ενημέρωσης σε εξέλιξη...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Ενημέρωση τώρα!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Δεν υπάρχουν διαθέσιμες ενημερώσεις.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Σφάλμα κατά την ανάκτηση πληροφοριών ενημέρωσης.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Εγκαταστήστε την ενημέρωση μόνοι σας: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Θα γίνει λήψη μιας ενημέρωσης. Μετά την ολοκλήρωση της λήψης, η εφαρμογή θα κλείσει αυτόματα.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Όλες οι συνδεδεμένες περίοδοι λειτουργίας θα τερματιστούν. Δεν θα είναι δυνατή η σύνδεση μέχρι να ολοκληρωθεί η ενημέρωση.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Όλα τα μη αποθηκευμένα δεδομένα θα χαθούν.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Συνέχεια;</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Παρουσιάστηκε σφάλμα κατά τη λήψη της ενημέρωσης: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Το αρχείο που λήφθηκε είναι κατεστραμμένο.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την εγκατάσταση της ενημέρωσης.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Λήψη της ενημέρωσης</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Εγκατάσταση της ενημέρωσης. Περιμένετε.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>Ο έλεγχος για ενημερώσεις απέτυχε</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Δεν έχει οριστεί δημόσιο κλειδί για την επαλήθευση των ενημερώσεων: ορίστε στις ρυθμίσεις το δημόσιο κλειδί του διακομιστή ενημερώσεων.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Αλλαγή κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Παλιός κωδικός:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Νέος κωδικός:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Νέος κωδικός (ξανά):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Πρέπει να εισαγάγετε τον παλιό κωδικό.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>Ο παλιός κωδικός που εισαγάγατε είναι λάθος.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>Ο νέος κωδικός δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>Οι κωδικοί που εισαγάγατε δεν ταιριάζουν.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Προστασία με κωδικό</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>Η διαμόρφωση προστατεύεται με κωδικό. Εισαγάγετε τον κωδικό για να δείτε και να αλλάξετε τη διαμόρφωση.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>Ο κωδικός που εισαγάγατε είναι λάθος.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Προσαρμοσμένο (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Μία φορά την ημέρα</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Μία φορά την εβδομάδα</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Μία φορά τον μήνα</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Σταθερό</translation>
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
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>Κατά την επανεκκίνηση</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Κάθε 5 λεπτά</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Κάθε 30 λεπτά</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>Κάθε ώρα</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Κάθε 6 ώρες</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Κάθε 12 ώρες</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Γράμματα και ψηφία</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Γράμματα</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Ψηφία</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ποτέ</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>Αποδοχή σύνδεσης</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Απόρριψη σύνδεσης</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>κάθε %n ημέρα</numerusform>
            <numerusform>κάθε %n ημέρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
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
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Κατάργηση</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Δεν είναι δυνατή η εγγραφή της διαμόρφωσης. Βεβαιωθείτε ότι έχετε επαρκή δικαιώματα εγγραφής.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Η διεύθυνση διακομιστή ενημερώσεων που εισαγάγατε δεν είναι έγκυρη.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Εισαγάγετε τη διεύθυνση του διακομιστή ενημερώσεων.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Το δημόσιο κλειδί που εισαγάγατε δεν είναι έγκυρο.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>Η διεύθυνση δρομολογητή που εισαγάγατε είναι λάθος.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>Το δημόσιο κλειδί δρομολογητή που εισαγάγατε είναι λάθος.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή των ρυθμίσεων στην ασφαλή βάση δεδομένων.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τον χρήστη «%1»;</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του χρήστη.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την επεξεργασία του κωδικού.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Ο χώρος αποθήκευσης των ρυθμίσεων δεν είναι διαθέσιμος.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>Αρχεία JSON (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Εξαγωγή (το αρχείο περιέχει τα μυστικά του κεντρικού υπολογιστή)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Ασφάλεια</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Δρομολογητής</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Χρήστες</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Κοινά</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Θύρα εισερχομένων:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Προτιμώμενη καταγραφή οθόνης:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Ενημερώσεις</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Αυτόματος έλεγχος και εγκατάσταση ενημερώσεων</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Έλεγχος για ενημερώσεις:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Κανάλι ενημερώσεων:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Διακομιστής ενημερώσεων:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Δημόσιο κλειδί:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Αν δεν οριστεί διακομιστής ενημερώσεων, χρησιμοποιείται ο προεπιλεγμένος. Αν δεν οριστεί δημόσιο κλειδί, χρησιμοποιείται το ενσωματωμένο.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Προστασία ρυθμίσεων με κωδικό</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Αλλαγή κωδικού</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Κωδικός μίας χρήσης</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Ενεργοποίηση κωδικού μίας χρήσης</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Αλλαγή κωδικού:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Χαρακτήρες:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Αριθμός χαρακτήρων:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Επιβεβαίωση σύνδεσης</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Απαίτηση επιβεβαίωσης όταν κάποιος συνδέεται στον υπολογιστή</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Αυτόματη επιβεβαίωση σύνδεσης μετά από:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Αν δεν υπάρχει ενεργός χρήστης:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Απαγόρευση τερματισμού του Telvo</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Χρήση δρομολογητή</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Δημόσιο κλειδί:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Προσθήκη νέου χρήστη</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Επεξεργασία χρήστη</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Διαγραφή χρήστη</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Αν δεν οριστεί διακομιστής ενημερώσεων, χρησιμοποιείται ο προεπιλεγμένος. Αυτή η έκδοση δεν έχει ενσωματωμένο δημόσιο κλειδί: οι ενημερώσεις προσφέρονται μόνο όταν έχει οριστεί δημόσιο κλειδί.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>Ένας δρομολογητής χρειάζεται για τη σύνδεση σε υπολογιστή χωρίς απευθείας σύνδεση (παράκαμψη NAT). Το Telvo δεν παρέχει δημόσιο δρομολογητή, αλλά μπορείτε να εγκαταστήσετε τον δικό σας. Μπορείτε να κατεβάσετε τον δρομολογητή από τον &lt;a href=&quot;%1&quot;&gt;επίσημο ιστότοπο&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Επιβεβαίωση σύνδεσης</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>Ο χρήστης %1 (%2) προσπαθεί να συνδεθεί στον υπολογιστή σας με περίοδο λειτουργίας τύπου %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Να επιτραπεί η σύνδεση;</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>Η σύνδεση θα γίνει αυτόματα αποδεκτή σε %n δευτερόλεπτο.</numerusform>
            <numerusform>Η σύνδεση θα γίνει αυτόματα αποδεκτή σε %n δευτερόλεπτα.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>Η σύνδεση θα απορριφθεί αυτόματα σε %n δευτερόλεπτο.</numerusform>
            <numerusform>Η σύνδεση θα απορριφθεί αυτόματα σε %n δευτερόλεπτα.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Απόκρυψη</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>Η εγγραφή της οθόνης ξεκίνησε.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>Η εγγραφή της οθόνης σταμάτησε.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Αν τερματίσετε το Telvo, δεν θα είναι δυνατή η σύνδεση σε αυτόν τον υπολογιστή μέχρι να ενεργοποιήσετε ξανά τον υπολογιστή ή να εκκινήσετε ξανά το Telvo χειροκίνητα. Θέλετε σίγουρα να τερματίσετε την εφαρμογή;</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>Διευθύνσεις IP:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Ο χώρος αποθήκευσης των ρυθμίσεων δεν είναι διαθέσιμος.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Δεν υπάρχει σύνδεση με την υπηρεσία</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Ο δρομολογητής είναι απενεργοποιημένος</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Σύνδεση με τον δρομολογητή...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Συνδέθηκε με τον δρομολογητή</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Σφάλμα σύνδεσης</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Εμφάνιση συνομιλίας</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Αρχείο καταγραφής ασφαλείας...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Τερματικό</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Πληροφορίες συστήματος</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Ηλεκτρονική βοήθεια...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>Σχετικά με το σύστημα</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>Το ID σας</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Πρόσβαση</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>Το παράθυρο χρειάζεται δικαιώματα διαχειριστή, αλλά το πρόγραμμα που τα ζητά (pkexec) δεν ήταν δυνατό να ξεκινήσει. Εγκαταστήστε το pkexec και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>Το παράθυρο με δικαιώματα διαχειριστή τερματίστηκε απροσδόκητα. Δοκιμάστε ξανά· αν συνεχίσει να συμβαίνει, τα αρχεία καταγραφής δίνουν περισσότερες πληροφορίες.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>Το παράθυρο χρειάζεται δικαιώματα διαχειριστή, αλλά δεν ήταν δυνατό να αποκτηθούν: κανένας πράκτορας πιστοποίησης της επιφάνειας εργασίας δεν απάντησε ή ο λογαριασμός σας δεν επιτρέπεται να ενεργεί ως διαχειριστής.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Ξεκλείδωμα ποντικιού</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Κλείδωμα ποντικιού</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Ξεκλείδωμα πληκτρολογίου</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Κλείδωμα πληκτρολογίου</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Συνέχιση</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Αποσύνδεση όλων</translation>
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
        <translation>Αλλαγή των ρυθμίσεων του Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Απαιτείται πιστοποίηση για την αλλαγή των ρυθμίσεων του Telvo Host</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Προβολή του αρχείου καταγραφής ασφαλείας του Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>Απαιτείται πιστοποίηση για την προβολή του αρχείου καταγραφής ασφαλείας του Telvo Host</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Προβολή των πληροφοριών συστήματος αυτού του υπολογιστή</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>Απαιτείται πιστοποίηση για την προβολή των πληροφοριών συστήματος αυτού του υπολογιστή</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Εγκατάσταση ενημέρωσης του Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>Απαιτείται πιστοποίηση για την εγκατάσταση ενημέρωσης του Telvo Host</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Εμφανίζει το αναγνωριστικό και τον κωδικό πρόσβασης του κεντρικού υπολογιστή και ρωτά πριν συνδεθούν κονσόλες</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Αρχείο καταγραφής ασφαλείας</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Αρχείο:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Συμβάντα:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Συμβάν</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Λεπτομέρειες</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορία</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Πληροφορίες συστήματος</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Ιδιότητες χρήστη</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Κωδικός (ξανά):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Απενεργοποίηση λογαριασμού χρήστη</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Επιτρεπόμενοι τύποι περιόδων λειτουργίας:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Αποεπιλογή όλων</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Κάντε διπλό κλικ για αλλαγή</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό και μπορεί να περιέχει μόνο γράμματα, ψηφία και τους χαρακτήρες _, -, ., @. Δεν μπορεί να αποτελείται μόνο από ψηφία.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>Το όνομα χρήστη που εισαγάγατε υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Οι κωδικοί που εισαγάγατε δεν ταιριάζουν.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Ο κωδικός δεν μπορεί να υπερβαίνει τον %n χαρακτήρα.</numerusform>
            <numerusform>Ο κωδικός δεν μπορεί να υπερβαίνει τους %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Ο κωδικός δεν μπορεί να είναι μικρότερος από %n χαρακτήρα.</numerusform>
            <numerusform>Ο κωδικός δεν μπορεί να είναι μικρότερος από %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Ο κωδικός που εισαγάγατε δεν πληροί τις απαιτήσεις ασφαλείας!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Ο κωδικός πρέπει να περιέχει πεζά και κεφαλαία γράμματα και ψηφία και να έχει τουλάχιστον %n χαρακτήρα.</numerusform>
            <numerusform>Ο κωδικός πρέπει να περιέχει πεζά και κεφαλαία γράμματα και ψηφία και να έχει τουλάχιστον %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Θέλετε να εισαγάγετε άλλον κωδικό;</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Άγνωστο εσωτερικό σφάλμα κατά τη δημιουργία ή την τροποποίηση χρήστη.</translation>
    </message>
</context>
</TS>
