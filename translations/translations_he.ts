<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>Formatter</name>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No to All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation type="unfinished">כהה</translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished">בהיר</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished">אוטומטי</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished">מידע</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished">אזהרה</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destonation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetVideoAdapters</name>
    <message>
        <source>%1 C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ms</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation type="unfinished">אחסון ההגדרות אינו זמין.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router on the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>official website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation type="unfinished">אחסון ההגדרות אינו זמין.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished">אזהרה</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
