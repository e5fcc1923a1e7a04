<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
    <message>
        <source>%n seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>設定の保存先を利用できません。</translation>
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
        <source>The language of a privileged dialog.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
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
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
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
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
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
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ms</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation type="unfinished">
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
        <translation type="unfinished"></translation>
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
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation type="unfinished">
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
        <translation type="unfinished"></translation>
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
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation type="unfinished">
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
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
</context>
</TS>
