<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 小時</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>設定儲存區無法使用。</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>以隱藏方式啟動應用程式。</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>將參數匯出至檔案。</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>從檔案匯入參數。</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>匯入與匯出時不顯示任何訊息。</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>開啟設定對話方塊。</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>開啟安全性記錄。</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>以系統管理員權限安裝更新。</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>更新通道。</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>介面語言。</translation>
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
        <translation>資訊</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系統資訊</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>終端機</translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation>來源設定檔不存在。</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>無法開啟來源檔案。</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>無法讀取來源檔案：檔案已損毀或格式不明。</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>無法寫入安全資料庫。</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>無法寫入系統設定。</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>已成功匯入設定。</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>下列項目無效，已保持不變：%1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>無法讀取安全資料庫。</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>無法開啟目標檔案。</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>無法寫入目標檔案。</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>已成功匯出設定。</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>此檔案包含主機的機密：使用者的密碼驗證資料、種子金鑰及設定密碼的雜湊值。請將它存放在只有您能讀取的位置。</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>現有設定將被覆寫。要繼續嗎？</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部儲存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>全部否</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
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
        <translation>描述</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>標稱值</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容許誤差</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>精確度</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>起始位址</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>結束位址</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>製造商</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>發行日期</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM 大小</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>修訂版</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>韌體修訂版</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>特性</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>主機板</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>主機板 %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>製造商</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>資產標籤</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>機殼內位置</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>承載主機板</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>需要子板</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>可移除</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>可更換</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>可熱抽換</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>機殼</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>機殼 %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>有鎖</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU 編號</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>開機時狀態</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>電源供應器狀態</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>散熱狀態</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>安全性狀態</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>電源線</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>處理器</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>處理器 %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>插槽名稱</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>插槽</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>插槽類型</translation>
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
        <translation>電壓</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>外頻</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>最大速度</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>目前速度</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>核心數</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>已啟用核心</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>執行緒數</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>已啟用執行緒</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>零件編號</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>支援 64 位元</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>多核心</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>硬體執行緒</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>執行保護</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>增強型虛擬化</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>電源/效能控制</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>快取</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 快取</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>層級</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>已安裝大小</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>最大大小</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>運作模式</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM 類型</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>支援的 SRAM 類型</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>錯誤修正類型</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>關聯度</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>插座式</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>連接埠接頭</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>連接埠 %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>連接埠類型</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>內部標示</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>內部接頭類型</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>外部標示</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>外部接頭類型</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>系統插槽</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>插槽 %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>標示</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>資料匯流排寬度</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>目前使用情形</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>匯流排位址</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>提供 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>提供 3.3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共用</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME 訊號</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>熱插拔</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus 訊號</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>分支</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>內建裝置</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>裝置 %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>類型執行個體</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM 字串</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>字串 %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>設定選項</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>選項 %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>記憶體陣列</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>陣列 %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>錯誤修正</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>最大容量</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>裝置數量</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>記憶體裝置</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>記憶庫</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>類型詳細資料</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>外型規格</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>技術</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>設定速度</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>總寬度</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 位元</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>資料寬度</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>最低電壓</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>最高電壓</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>設定電壓</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>非揮發性大小</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>揮發性大小</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>快取大小</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>邏輯大小</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>記憶體錯誤</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>記錄 %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>粒度</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>作業</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>廠商校驗子</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>記憶體陣列位址</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>裝置位址</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>記憶體陣列位址</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>範圍 %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>陣列</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>分割區寬度</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>記憶體裝置位址</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>分割區列位置</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>交錯位置</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>交錯資料深度</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>電壓探針</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>探針 %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>散熱裝置</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>散熱單元群組</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>額定轉速</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>溫度探針</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>電流探針</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>系統開機</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>開機狀態</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>其他資訊</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>項目 %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>字串</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>參考控制代碼</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>參考位移</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM 裝置</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>廠商 ID</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>TPM 版本</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>可由韌體設定</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>可由軟體設定</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>可由 OEM 設定</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>處理器其他資訊</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>處理器</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架構</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>韌體清單</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>韌體 %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>版本格式</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>支援的最低版本</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID 格式</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>映像大小</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>可更新</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>防寫</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>相關元件</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>元件 %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>DMI 屬性</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS 版本</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>結構</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>結構大小</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>等待繼續</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>等待暫停</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>等待啟動</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>等待停止</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>開機時</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>系統啟動時</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>版本：%1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Telvo 開發人員</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>服務資訊</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>贊助！</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>本程式為自由軟體：您可以依照自由軟體基金會發布的 GNU 通用公共授權條款第 3 版重新散布及/或修改。</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>您也可以在這裡取得 GNU GPL 授權的翻譯：</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>首頁：</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>原始碼：</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>開發人員</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>翻譯人員</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>協力廠商元件</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>圖形與影像</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>路徑：%1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>記錄資料夾：%1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>記錄檔：%1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>建置資訊</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git 分支：%1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git 提交：%1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>編譯</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>編譯日期：%1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>編譯時間：%1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>版本資訊</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Telvo 開發者</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Telvo 翻譯者</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>語言：%1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>產品標誌：Telvo 開發者</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>其他圖示：桌面的圖示主題</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>儲存聊天...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>清除聊天</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Telvo 聊天</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>傳送訊息</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>使用者 %1 已加入聊天 (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>使用者 %1 已離開聊天 (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 正在輸入...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>使用者 %1 未登入 (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>使用者 %1 已登入 (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>沒有已連線的使用者 (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>文字檔 (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>無法開啟檔案以寫入。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>無法寫入檔案。</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>訊息過長。最大長度為 %n 個字元。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>儲存 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>列印 (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>重新整理 (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML 檔案</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML 檔案 (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>無法儲存檔案：%1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬體</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>軟體</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>處理器</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>顯示卡</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>監視器</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>電源選項</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>驅動程式</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>處理程序</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>授權</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>網路介面卡</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>網路共用</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>開啟的檔案</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>環境變數</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>事件記錄</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>使用者群組</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>發行者</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>在 Google 中搜尋</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>處理程序名稱</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>通訊協定</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>本機位址</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>本機連接埠</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>遠端位址</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>遠端連接埠</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>處理器屬性</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>快取</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>指令集</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>安全性功能</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>電源管理功能</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>虛擬化功能</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>其他功能</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>封裝</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>實體核心</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>邏輯核心</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1 資料快取</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1 指令快取</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 快取</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>關聯度</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>完全關聯</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 路</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>行大小</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>組</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>共用者</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 個執行緒</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>驅動程式廠商</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>裝置 ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>在 Google 中搜尋</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>啟動類型</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>執行檔</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>韌體修訂版</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>匯流排類型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>媒體類型</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>固態</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>旋轉式</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>轉速</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>快取大小</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>可移除</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一頁</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最後一頁</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>事件類型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>層級</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>事件 ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>稽核成功</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>稽核失敗</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>擁有者</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>組織</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>產品金鑰</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>產品 ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>授權版本</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>授權類型</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>不明欄位</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>全名</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>主目錄</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>密碼已過期</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>密碼永不過期</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>上次登入</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>群組</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>類比</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>數位</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>監視器名稱</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>製造商名稱</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>監視器 ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID 版本</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>製造日期</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>%2 年第 %1 週</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>映像大小</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 公分</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>對角線尺寸</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>水平頻率</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>垂直頻率</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>像素時脈</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>最大像素時脈</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>輸入訊號類型</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>支援的功能</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>支援的視訊模式</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>介面卡名稱</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>介面類型</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>連線速度</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC 位址</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>已啟用 DHCP</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP 伺服器</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP 伺服器 #%1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>位址 #%1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>閘道 #%1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>本機路徑</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>目前使用數</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>最大使用數</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>無限制</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>檔案路徑</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>鎖定數</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>交流電</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>嚴重</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>無電池</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>電池狀態</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>電池電量百分比</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>充飽電後的使用時間</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>剩餘電池使用時間</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>製造商</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>製造日期</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>唯一 ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>設計容量</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>充飽電容量</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>耗損</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>目前容量</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>放電中</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>已接上電源</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>電池 #%1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>驅動程式</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共用</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>共用名稱</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>工作數</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>工作階段 ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>不明處理程序</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>系統閒置處理程序</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>計量</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>啟動類型</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳戶</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>執行檔</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>複製名稱</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差值</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原始值</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>健康資料</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>正常。一律通過</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>正常。數值正常</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>警告。數值處於故障前狀態</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>警告。數值異常</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>備用容量低於臨界值</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>溫度超出運作範圍</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>可靠性降低</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>媒體處於唯讀模式</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>揮發性記憶體備份裝置故障</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>持續性記憶體區域不可靠</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>嚴重警告</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>溫度感應器 %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>可用備用空間</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>可用備用空間臨界值</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>已使用百分比</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>讀取資料量</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>寫入資料量</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>主機讀取命令數</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>主機寫入命令數</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>控制器忙碌時間</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>開機次數</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>開機時間</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>不安全關機次數</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>媒體錯誤</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>錯誤記錄項目數</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>警告溫度持續時間</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>嚴重溫度持續時間</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>不明屬性</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>網域</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>工作群組</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>運作時間</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>主機版本</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>用戶端版本</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>路由器版本</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Telvo 資訊</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架構</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>授權金鑰</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>安裝日期</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>製造商</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>主機板</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>製造商</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>封裝</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>核心</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>執行緒</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>處理器</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1（可用 %2）</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>邏輯磁碟機</translation>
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
        <translation>描述</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>介面卡字串</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS 字串</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>晶片類型</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC 類型</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>匯流排 %1，裝置 %2，功能 %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>記憶體大小</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>已使用記憶體</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>共用記憶體大小</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>已使用共用記憶體</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>記憶體頻率</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>驅動程式日期</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>驅動程式版本</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>驅動程式提供者</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>驅動程式模型</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>最高溫度</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>風扇轉速</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>最大風扇轉速</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>耗電量</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>正在取得資訊...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>目前版本：</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>可用版本：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>更新說明：</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>正在下載更新...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>立即更新！</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>沒有可用的更新。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>取得更新資訊時發生錯誤。</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>請自行安裝更新：%1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>即將下載更新。下載完成後，應用程式將自動關閉。</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>所有已連線的工作階段都將結束。更新完成前無法建立連線。</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>所有未儲存的資料都將遺失。</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>下載更新時發生錯誤：%1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>下載的檔案已損毀。</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>安裝更新時發生錯誤。</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>正在檢查更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>正在安裝更新。請稍候。</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>檢查更新失敗</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>未設定用來驗證更新的公開金鑰：請在設定中指定更新伺服器的公開金鑰。</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>舊密碼：</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>新密碼：</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>新密碼（再次輸入）：</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>必須輸入舊密碼。</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>輸入的舊密碼不正確。</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>新密碼不可空白。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不可空白。</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>輸入的密碼不相符。</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>密碼保護</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>設定受密碼保護。請輸入密碼以檢視及變更設定。</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>輸入的密碼不正確。</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>自訂 (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>每天一次</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每週一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>穩定版</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta 版</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha 版</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>重新開機時</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>每 5 分鐘</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>每 30 分鐘</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>每小時</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>每 6 小時</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>每 12 小時</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>字母與數字</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>字母</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>數字</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 秒</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 秒</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 秒</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>接受連線</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>拒絕連線</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>每 %n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ms</source>
        <translation>
            <numerusform>%n 毫秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>無法寫入設定。請確認您有足夠的寫入權限。</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>輸入的更新伺服器位址無效。</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>請輸入更新伺服器位址。</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>輸入的公開金鑰無效。</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>輸入的路由器位址不正確。</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>輸入的路由器公開金鑰不正確。</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>無法將設定寫入安全資料庫。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>確定要刪除使用者「%1」嗎？</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>無法刪除使用者。</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>處理密碼時發生錯誤。</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>設定儲存區無法使用。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>JSON 檔案 (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>匯出（檔案包含主機的機密）</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>路由器</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>連入連接埠：</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>偏好的螢幕擷取方式：</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>自動檢查並安裝更新</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>檢查更新：</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>更新通道：</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>更新伺服器：</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>公開金鑰：</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>若未指定更新伺服器，將使用預設伺服器。若未指定公開金鑰，將使用內建金鑰。</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>設定的密碼保護</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>一次性密碼</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>啟用一次性密碼</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>變更密碼：</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>字元：</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>字元數：</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>連線確認</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>有人連線至此電腦時要求確認</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>自動確認連線的等候時間：</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>若沒有作用中的使用者：</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>禁止關閉 Telvo</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>使用路由器</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>位址：</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>公開金鑰：</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>新增使用者</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>編輯使用者</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>刪除使用者</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>若未指定更新伺服器，將使用預設伺服器。此版本沒有內建公開金鑰：只有在指定公開金鑰時才會提供更新。</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>若無法直接連線到電腦（穿越 NAT），就需要路由器。Telvo 不提供公用路由器，但您可以安裝自己的路由器。您可以從&lt;a href=&quot;%1&quot;&gt;官方網站&lt;/a&gt;下載路由器。</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>連線確認</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>使用者 %1 (%2) 正嘗試以 %3 工作階段類型連線至您的電腦。</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>要允許連線嗎？</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>連線將在 %n 秒後自動接受。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>連線將在 %n 秒後自動拒絕。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>螢幕錄製已開始。</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>螢幕錄製已停止。</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>如果結束 Telvo，在您重新開機或手動再次啟動 Telvo 之前，將無法連線至此電腦。確定要結束應用程式嗎？</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID：%1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>IP 位址：</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>設定儲存區無法使用。</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>未連線至服務</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>路由器已停用</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>正在連線至路由器...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>已連線至路由器</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>連線錯誤</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>顯示聊天</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>安全性記錄...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>終端機</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系統資訊</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>線上說明...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>關於系統</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>您的 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>存取</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>此視窗需要系統管理員權限，但無法啟動要求權限的程式（pkexec）。請安裝 pkexec 後再試一次。</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>具有管理員權限的視窗意外結束。請再試一次；如果一直發生，記錄檔中有更多資訊。</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>此視窗需要系統管理員權限，但無法取得：桌面的驗證代理程式沒有回應，或者您的帳號無權以系統管理員身分操作。</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>解除鎖定滑鼠</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>鎖定滑鼠</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>解除鎖定鍵盤</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>鎖定鍵盤</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>全部中斷連線</translation>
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
        <translation>變更 Telvo Host 的設定</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>變更 Telvo Host 的設定需要驗證</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>檢視 Telvo Host 的安全性記錄</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>檢視 Telvo Host 的安全性記錄需要驗證</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>檢視此電腦的系統資訊</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>檢視此電腦的系統資訊需要驗證</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>安裝 Telvo Host 的更新</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>安裝 Telvo Host 的更新需要驗證</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>顯示主機的 ID 與密碼，並在主控台連線前詢問</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>安全性記錄</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>事件：</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>系統資訊</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>使用者內容</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>密碼（再次輸入）：</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>停用使用者帳戶</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>允許的工作階段類型：</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>全部勾選</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>全部取消勾選</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>按兩下以變更</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>使用者名稱不可空白，只能包含字母、數字及 _、-、.、@ 字元，且不可全部為數字。</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>輸入的使用者名稱已存在。</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>輸入的密碼不相符。</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>密碼不可超過 %n 個字元。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>密碼不可少於 %n 個字元。</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>輸入的密碼不符合安全性需求！</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>密碼必須包含小寫字母、大寫字母和數字，且不少於 %n 個字元。</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>要輸入其他密碼嗎？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>建立或修改使用者時發生不明的內部錯誤。</translation>
    </message>
</context>
</TS>
