<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 小时</numerusform>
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
        <translation>设置存储不可用。</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>以隐藏方式启动应用程序。</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>将参数导出到文件。</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>从文件导入参数。</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>导入和导出时不显示任何消息。</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>打开设置对话框。</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>打开安全日志。</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>以管理员权限安装更新。</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>更新通道。</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>界面语言。</translation>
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
        <translation>信息</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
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
        <translation>文件传输</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation>源设置文件不存在。</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>无法打开源文件。</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>无法读取源文件：文件已损坏或格式未知。</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>无法写入安全数据库。</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>无法写入系统设置。</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>配置已成功导入。</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>以下条目无效，已保持不变：%1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>无法读取安全数据库。</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>无法打开目标文件。</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>无法写入目标文件。</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>配置已成功导出。</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>此文件包含主机的机密：用户的密码验证数据、种子密钥和设置密码的哈希值。请将其保存在只有您能读取的位置。</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>现有设置将被覆盖。是否继续？</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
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
        <translation>表</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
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
        <translation>状态</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>标称值</translation>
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
        <translation>容差</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>起始地址</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>结束地址</translation>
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
        <translation>制造商</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>发布日期</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM 大小</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>修订版</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>固件修订版</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>特性</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>主板</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>主板 %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>资产标签</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>机箱内位置</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>宿主板</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>需要子板</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>可拆卸</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>可更换</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>可热插拔</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>机箱</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>机箱 %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>有锁</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU 编号</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>启动时状态</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>电源状态</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>散热状态</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>安全状态</translation>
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
        <translation>电源线</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>处理器</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>处理器 %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>插槽名称</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>插槽</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>插槽类型</translation>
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
        <translation>电压</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>外频</translation>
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
        <translation>当前速度</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>核心数</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>已启用核心</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>线程数</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>已启用线程</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>部件号</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>支持 64 位</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>多核</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>硬件线程</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>执行保护</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>增强虚拟化</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>功耗/性能控制</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 缓存</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>已安装大小</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>最大大小</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM 类型</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>支持的 SRAM 类型</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>纠错类型</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>相联度</translation>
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
        <translation>已启用</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>插座式</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>端口连接器</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>端口 %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>端口类型</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>内部标识</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>内部连接器类型</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>外部标识</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>外部连接器类型</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>系统插槽</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>插槽 %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>标识</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>数据总线宽度</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>当前使用情况</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>总线地址</translation>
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
        <translation>共享</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME 信号</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>热插拔</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus 信号</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>板载设备</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>设备 %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>类型实例</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM 字符串</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>字符串 %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>配置选项</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>选项 %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>内存阵列</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>阵列 %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>纠错</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>最大容量</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>设备数量</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>内存设备</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>存储体</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>类型详细信息</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>外形规格</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>技术</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>配置速度</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>总宽度</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 位</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>数据宽度</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>最低电压</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>最高电压</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>配置电压</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>非易失性大小</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>易失性大小</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>缓存大小</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>逻辑大小</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>内存错误</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>记录 %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>粒度</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>供应商校验子</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>内存阵列地址</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>设备地址</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>内存阵列地址</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>范围 %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>阵列</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>分区宽度</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>内存设备地址</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>分区行位置</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>交错位置</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>交错数据深度</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>电压探头</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>探头 %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>散热设备</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>散热单元组</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>额定转速</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 转/分</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>温度探头</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>电流探头</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>系统启动</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>启动状态</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>附加信息</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>条目 %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>字符串</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>引用句柄</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>引用偏移</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM 设备</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>供应商 ID</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>TPM 版本</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>可由固件配置</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>可由软件配置</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>可由 OEM 配置</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>处理器附加信息</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>处理器</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架构</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>固件清单</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>固件 %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>版本格式</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>支持的最低版本</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID 格式</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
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
        <translation>写保护</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>关联组件</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>组件 %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>DMI 属性</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS 版本</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>结构</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>结构大小</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>等待继续</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>等待暂停</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>等待启动</translation>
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
        <translation>未知</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>引导时</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>系统启动时</translation>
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
        <translation>浅色</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>版本：%1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Telvo 开发者</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>服务信息</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>捐赠！</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>本程序是自由软件：您可以依据自由软件基金会发布的 GNU 通用公共许可证第 3 版的条款重新发布和/或修改它。</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>您还可以在此获取 GNU GPL 许可证的译本：</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>源代码：</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>开发者</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>译者</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>第三方组件</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>图形和图像</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>路径：%1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>日志目录：%1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>日志文件：%1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>构建信息</translation>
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
        <translation>编译</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>编译日期：%1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>编译时间：%1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Telvo 开发者</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Telvo 翻译者</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>语言：%1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>产品徽标：Telvo 开发者</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>其他图标：桌面的图标主题</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>保存聊天...</translation>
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
        <translation>发送消息</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>用户 %1 加入了聊天 (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>用户 %1 离开了聊天 (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 正在输入...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>用户 %1 未登录 (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>用户 %1 已登录 (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>没有已连接的用户 (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>无法打开文件进行写入。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>消息过长。最大长度为 %n 个字符。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>保存 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>打印 (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>刷新 (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML 文件</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML 文件 (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>无法保存文件：%1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>处理器</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>显示适配器</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>电源选项</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>驱动程序</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>进程</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>网络适配器</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>网络共享</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>打开的文件</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>环境变量</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>用户组</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>发布者</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>在 Google 中搜索</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>进程名称</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>本地地址</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>本地端口</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>远程地址</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>远程端口</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>处理器属性</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>指令集</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>安全功能</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>电源管理功能</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>虚拟化功能</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>其他功能</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>封装</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>物理核心</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>逻辑核心</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1 数据缓存</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1 指令缓存</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 缓存</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>相联度</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>全相联</translation>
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
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>共享者</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 个线程</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>驱动程序供应商</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>在 Google 中搜索</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>启动类型</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>可执行文件</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>固件修订版</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>总线类型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>介质类型</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>固态</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>旋转式</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>转速</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>缓存大小</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>可拆卸</translation>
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
        <translation>名称</translation>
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
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>事件类型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>事件 ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>审核成功</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>审核失败</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>产品密钥</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>产品 ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>许可证版本</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>许可证类型</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>未知字段</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>主目录</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>密码已过期</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>密码永不过期</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>上次登录</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>组</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>模拟</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>显示器名称</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>制造商名称</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>显示器 ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID 版本</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>生产日期</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>%2 年第 %1 周</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>映像大小</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 厘米</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>对角线尺寸</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>水平频率</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>垂直频率</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>像素时钟</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>最大像素时钟</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>输入信号类型</translation>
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
        <translation>支持的功能</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>支持的视频模式</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>适配器名称</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>接口类型</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>连接速度</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>已启用 DHCP</translation>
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
        <translation>DHCP 服务器</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP 服务器 #%1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>地址 #%1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>网关 #%1</translation>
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
        <translation>类型</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>本地路径</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>当前使用数</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>最大使用数</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>无限制</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>锁定数</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>交流电源</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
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
        <translation>严重</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>无电池</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>电池状态</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>电池电量百分比</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>充满电后的续航时间</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>剩余电池续航时间</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>生产日期</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>唯一 ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>设计容量</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>充满电容量</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>损耗</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>当前容量</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>正在放电</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>已接通电源</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>电池 #%1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <translation>端口</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>驱动程序</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>共享名称</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>作业数</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>会话 ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>未知进程</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>系统空闲进程</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>跃点数</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>启动类型</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>可执行文件</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>复制值</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差值</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原始值</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>健康数据</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>正常。始终通过</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>正常。值正常</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>警告。值处于故障前状态</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>警告。值异常</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>备用容量低于阈值</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>温度超出工作范围</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>可靠性下降</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>介质处于只读模式</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>易失性内存备份设备故障</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>持久内存区域不可靠</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>严重警告</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>温度传感器 %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>可用备用空间</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>可用备用空间阈值</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>已用百分比</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>读取数据量</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>写入数据量</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>主机读取命令数</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>主机写入命令数</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>控制器忙碌时间</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>通电次数</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>通电时间</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>不安全关机次数</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>介质错误</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>错误日志条目数</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>警告温度持续时间</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>严重温度持续时间</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>未知属性</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>工作组</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>主机版本</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>客户端版本</translation>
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
        <translation>Telvo 信息</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>架构</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>许可证密钥</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>安装日期</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>主板</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>封装</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>核心</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>线程</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>处理器</translation>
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
        <translation>类型</translation>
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
        <translation>已安装</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1（可用 %2）</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>逻辑驱动器</translation>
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
        <translation>适配器字符串</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS 字符串</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>芯片类型</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC 类型</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>总线 %1，设备 %2，功能 %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>内存大小</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>已用内存</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>共享内存大小</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>已用共享内存</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>内存频率</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>驱动程序日期</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>驱动程序版本</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>驱动程序提供商</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>驱动程序模型</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>最高温度</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>风扇转速</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>最大风扇转速</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>功耗</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>正在获取信息...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>当前版本：</translation>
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
        <translation>更新说明：</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>正在下载更新...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>立即更新！</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>没有可用的更新。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>获取更新信息时出错。</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>请自行安装更新：%1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>将下载更新。下载完成后，应用程序将自动关闭。</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>所有已连接的会话都将终止。更新完成之前无法建立连接。</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>所有未保存的数据都将丢失。</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>下载更新时出错：%1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>下载的文件已损坏。</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>安装更新时出错。</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>正在检查更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>正在安装更新。请稍候。</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>未配置用于验证更新的公钥：请在设置中指定更新服务器的公钥。</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>旧密码：</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>新密码（重复）：</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>必须输入旧密码。</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>输入的旧密码不正确。</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>新密码不能为空。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>输入的密码不一致。</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>密码保护</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>配置受密码保护。请输入密码以查看和更改配置。</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>输入的密码不正确。</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>自定义 (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>每天一次</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每周一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>稳定版</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>预览版</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>重新启动时</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>每 5 分钟</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>每 30 分钟</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>每小时</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>每 6 小时</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>每 12 小时</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>字母和数字</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>字母</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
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
        <translation>接受连接</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>拒绝连接</translation>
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
            <numerusform>%n 分钟</numerusform>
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
        <translation>设置</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>无法写入配置。请确保您有足够的写入权限。</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>输入的更新服务器地址无效。</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>请输入更新服务器地址。</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>输入的公钥无效。</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>输入的路由器地址不正确。</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>输入的路由器公钥不正确。</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>无法将设置写入安全数据库。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>确定要删除用户“%1”吗？</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>无法删除用户。</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>处理密码时出错。</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>设置存储不可用。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>导出（文件包含主机的机密）</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>路由器</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>传入端口：</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>首选屏幕捕获方式：</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>自动检查并安装更新</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>检查更新：</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>更新通道：</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>更新服务器：</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>公钥：</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>如果未指定更新服务器，则使用默认服务器。如果未指定公钥，则使用内置公钥。</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>设置的密码保护</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>一次性密码</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>启用一次性密码</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>更换密码：</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>字符：</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>字符数：</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>连接确认</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>有人连接到此计算机时要求确认</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>在以下时间后自动确认连接：</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>如果没有活动用户：</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>禁止关闭 Telvo</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>使用路由器</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>公钥：</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>添加新用户</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>编辑用户</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>如果未指定更新服务器，则使用默认服务器。此版本没有内置公钥：只有指定了公钥才会提供更新。</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>如果无法直接连接到计算机（穿越 NAT），则需要路由器。Telvo 不提供公共路由器，但您可以安装自己的路由器。您可以从&lt;a href=&quot;%1&quot;&gt;官方网站&lt;/a&gt;下载路由器。</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>连接确认</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>用户 %1 (%2) 正在尝试以 %3 会话类型连接到您的计算机。</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>是否允许连接？</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>连接将在 %n 秒后自动接受。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>连接将在 %n 秒后自动拒绝。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>屏幕录制已开始。</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>屏幕录制已停止。</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>如果退出 Telvo，在您重新开机或手动再次启动 Telvo 之前，将无法连接到此计算机。确定要退出应用程序吗？</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID：%1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>设置存储不可用。</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>未连接到服务</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>路由器已禁用</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>正在连接到路由器...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>已连接到路由器</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>显示聊天</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>安全日志...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>在线帮助...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>关于系统</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>您的 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>访问</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>此窗口需要管理员权限，但无法启动请求权限的程序（pkexec）。请安装 pkexec 后重试。</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>具有管理员权限的窗口意外结束。请重试；如果问题持续出现，日志文件中有更多信息。</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>此窗口需要管理员权限，但无法获得：桌面的身份验证代理没有响应，或者您的账户无权以管理员身份操作。</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>解锁鼠标</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>锁定鼠标</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>解锁键盘</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>锁定键盘</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>全部断开</translation>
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
        <translation>更改 Telvo Host 的设置</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>更改 Telvo Host 的设置需要身份验证</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>查看 Telvo Host 的安全日志</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>查看 Telvo Host 的安全日志需要身份验证</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>查看此计算机的系统信息</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>查看此计算机的系统信息需要身份验证</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>安装 Telvo Host 的更新</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>安装 Telvo Host 的更新需要身份验证</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>显示主机的 ID 和密码，并在控制台连接前询问</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>安全日志</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>事件：</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>系统信息</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>用户属性</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>密码（重复）：</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>禁用用户账户</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>允许的会话类型：</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>双击以更改</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>用户名不能为空，只能包含字母、数字以及 _、-、.、@ 字符，且不能全部由数字组成。</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>输入的用户名已存在。</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>输入的密码不一致。</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>密码不能超过 %n 个字符。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>密码不能少于 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>输入的密码不符合安全要求！</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>密码必须包含小写字母、大写字母和数字，且不少于 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>是否要输入其他密码？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>创建或修改用户时发生未知内部错误。</translation>
    </message>
</context>
</TS>
