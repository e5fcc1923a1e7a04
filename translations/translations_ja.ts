<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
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
        <translation>アプリケーションを非表示で起動します。</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>パラメーターをファイルにエクスポートします。</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>パラメーターをファイルからインポートします。</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>インポートとエクスポートの間はメッセージを表示しません。</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>設定ダイアログを開きます。</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>セキュリティ ログを開きます。</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>管理者権限で更新プログラムをインストールします。</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>更新チャネル。</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>インターフェイスの言語。</translation>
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
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation>元の設定ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>元のファイルを開けません。</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>元のファイルを読み取れません: ファイルが破損しているか、不明な形式です。</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>セキュア データベースに書き込めません。</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>システム設定を書き込めません。</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>構成をインポートしました。</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>次の項目は無効だったため変更されませんでした: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>セキュア データベースを読み取れません。</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>出力先ファイルを開けません。</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>出力先ファイルに書き込めません。</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>構成をエクスポートしました。</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>このファイルにはホストの秘密情報 (ユーザーのパスワード検証子、シード キー、設定パスワードのハッシュ) が含まれます。自分だけが読める場所に保管してください。</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>既存の設定は上書きされます。続行しますか?</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>すべていいえ</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>説明</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>公称値</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容差</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分解能</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>開始アドレス</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>終了アドレス</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>製造元</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>リリース日</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM サイズ</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>リビジョン</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>ファームウェア リビジョン</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>特性</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>マザーボード</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>ボード %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>製造元</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>資産タグ</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>シャーシ内の位置</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>ホスト ボード</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>ドーターボードが必要</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>取り外し可能</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>交換可能</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>ホット スワップ対応</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>シャーシ</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>シャーシ %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>ロックあり</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU 番号</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>起動時の状態</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>電源装置の状態</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>温度状態</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>セキュリティ状態</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>電源コード</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>プロセッサ</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>プロセッサ %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>取り付け済み</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>ファミリ</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>ソケットの名称</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>ソケットの種類</translation>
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
        <translation>電圧</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>外部クロック</translation>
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
        <translation>現在の速度</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>コア数</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>有効なコア</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>スレッド数</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>有効なスレッド</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>部品番号</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64 ビット対応</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>マルチコア</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>ハードウェア スレッド</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>実行保護</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>拡張仮想化</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>電力/パフォーマンス制御</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 キャッシュ</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>搭載サイズ</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>最大サイズ</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>動作モード</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM の種類</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>対応する SRAM の種類</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>エラー訂正の種類</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>連想度</translation>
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
        <translation>有効</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>ソケット装着</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>ポート コネクタ</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>ポート %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>ポートの種類</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>内部名称</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>内部コネクタの種類</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>外部名称</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>外部コネクタの種類</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>システム スロット</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>スロット %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>データ バス幅</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>現在の使用状況</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>バス アドレス</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V 供給</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3.3 V 供給</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME 信号</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>ホット プラグ</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus 信号</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>分岐</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>オンボード デバイス</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>デバイス %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>種類のインスタンス</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM 文字列</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>文字列 %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>構成オプション</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>オプション %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>メモリ アレイ</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>アレイ %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>エラー訂正</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>最大容量</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>デバイス数</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>メモリ デバイス</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>バンク</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>種類の詳細</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>フォーム ファクター</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>テクノロジ</translation>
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
        <translation>総幅</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 ビット</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>データ幅</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>ランク</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>最小電圧</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>最大電圧</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>設定電圧</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェア バージョン</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>不揮発性サイズ</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>揮発性サイズ</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>キャッシュ サイズ</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>論理サイズ</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>メモリ エラー</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>レコード %1</translation>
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
        <translation>ベンダー シンドローム</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>メモリ アレイ アドレス</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>デバイス アドレス</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>メモリ アレイ アドレス一覧</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>範囲 %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>アレイ</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>パーティション幅</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>メモリ デバイス アドレス一覧</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>パーティション内の行位置</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>インターリーブ位置</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>インターリーブ データ深度</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>電圧プローブ</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>プローブ %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>冷却デバイス</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>冷却ユニット グループ</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>定格速度</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>温度プローブ</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>電流プローブ</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>システム起動</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>起動状態</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>追加情報</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>エントリ %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>参照ハンドル</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>参照オフセット</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM デバイス</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ベンダー ID</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>TPM バージョン</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>ファームウェアで構成可能</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>ソフトウェアで構成可能</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>OEM が構成可能</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>プロセッサの追加情報</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>プロセッサ</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>アーキテクチャ</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>ファームウェア一覧</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>ファームウェア %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>バージョン形式</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>サポートされる最小バージョン</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID 形式</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>イメージ サイズ</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>更新可能</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>書き込み禁止</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>関連コンポーネント</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>コンポーネント %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>DMI プロパティ</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS バージョン</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>構造体</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>構造体のサイズ</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>再開待ち</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>一時停止待ち</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>開始待ち</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>停止待ち</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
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
        <translation>無効</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>ブート時</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>システム起動時</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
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
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>バージョン: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Telvo 開発者</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>サービス情報</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>寄付する!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>このプログラムはフリー ソフトウェアです。Free Software Foundation が公開する GNU 一般公衆利用許諾書 バージョン 3 の条件に従って、再頒布および改変できます。</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>GNU GPL の翻訳はこちらで入手できます:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>ホームページ:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>ソースコード:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>開発者</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>翻訳者</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>サードパーティ コンポーネント</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>グラフィックと画像</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>パス: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>ログ フォルダー: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>ログ ファイル: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>ビルド情報</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git ブランチ: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git コミット: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>コンパイル</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>コンパイル日: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>コンパイル時刻: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Telvo 開発者</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Telvo 翻訳者</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>言語: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>製品ロゴ: Telvo 開発者</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>その他のアイコン: デスクトップのアイコンテーマ</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>チャットを保存...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>チャットを消去</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Telvo チャット</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>メッセージを送信</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>ユーザー %1 がチャットに参加しました (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>ユーザー %1 がチャットから退出しました (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 が入力中...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>ユーザー %1 はログインしていません (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>ユーザー %1 はログインしています (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>接続中のユーザーはいません (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>テキスト ファイル (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>書き込み用にファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>ファイルに書き込めません。</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>メッセージが長すぎます。最大長は %n 文字です。</numerusform>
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
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>印刷 (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>最新の情報に更新</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>最新の情報に更新 (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML ファイル</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML ファイル (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>ファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>オペレーティング システム</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>プロセッサ</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>ビデオ アダプター</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>電源オプション</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>ドライバー</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>プロセス</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>ネットワーク アダプター</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>ルート</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>ネットワーク共有</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>開いているファイル</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>環境変数</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>イベント ログ</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>ユーザー グループ</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>発行元</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Google で検索</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>プロセス名</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>プロトコル</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>ローカル アドレス</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>ローカル ポート</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>リモート アドレス</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>リモート ポート</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>プロセッサのプロパティ</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>命令セット</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>セキュリティ機能</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>電源管理機能</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>仮想化機能</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>その他の機能</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>物理コア</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>論理コア</translation>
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
        <translation>L%1 データ キャッシュ</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1 命令キャッシュ</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 キャッシュ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>連想度</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>フル アソシアティブ</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 ウェイ</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>ライン サイズ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>セット</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>共有元</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 スレッド</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>ドライバーの製造元</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>デバイス ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Google で検索</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>スタートアップの種類</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>実行ファイル</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>ファームウェア リビジョン</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>バスの種類</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>メディアの種類</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>ソリッド ステート</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>回転式</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>回転数</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>キャッシュ サイズ</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>取り外し可能</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>First</source>
        <translation>最初</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>イベントの種類</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>イベント ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>成功の監査</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>失敗の監査</translation>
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
        <translation>所有者</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>組織</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>プロダクト キー</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>プロダクト ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>ライセンス バージョン</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>ライセンスの種類</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>不明なフィールド</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>フル ネーム</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>ホーム ディレクトリ</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>パスワードの有効期限切れ</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>パスワードを無期限にする</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>最終ログオン</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>アナログ</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>デジタル</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>モニター名</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>製造元名</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>モニター ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID バージョン</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>製造日</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>%2 年 第 %1 週</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>イメージ サイズ</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>対角サイズ</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分解能</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>水平周波数</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>垂直周波数</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>ピクセル クロック</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>最大ピクセル クロック</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>入力信号の種類</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>対応する機能</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>対応するビデオ モード</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>アダプター名</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>インターフェイスの種類</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>接続速度</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC アドレス</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP 有効</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP サーバー</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP サーバー #%1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>アドレス #%1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>ゲートウェイ #%1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>ローカル パス</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>現在の使用数</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>最大使用数</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>無制限</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>ファイル パス</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>ロック数</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>AC 電源</translation>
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
        <translation>重大</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>バッテリーなし</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>バッテリーの状態</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>バッテリー残量 (%)</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>フル充電時の駆動時間</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>バッテリーの残り時間</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>製造元</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>製造日</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>一意の ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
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
        <translation>種類</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>フル充電容量</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>劣化</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>現在の容量</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電圧</translation>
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
        <translation>電源接続中</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>バッテリー #%1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>ドライバー</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>共有名</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>ジョブ数</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>セッション ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>不明なプロセス</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>システム アイドル プロセス</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>宛先</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>メトリック</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>スタートアップの種類</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>実行ファイル</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最低値</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>生の値</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>正常性データ</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>利用できません</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK。常に合格</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK。値は正常</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>警告。値は故障の前兆</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>警告。値は異常</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>予備容量がしきい値を下回っています</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>温度が動作範囲外です</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>信頼性が低下しています</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>メディアは読み取り専用モードです</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>揮発性メモリのバックアップ デバイスが故障しました</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>永続メモリ領域は信頼できません</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>重大な警告</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>温度センサー %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>利用可能な予備</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>利用可能な予備のしきい値</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>使用率</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>読み取りデータ量</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>書き込みデータ量</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>ホストの読み取りコマンド数</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>ホストの書き込みコマンド数</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>コントローラーのビジー時間</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>電源投入回数</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>電源投入時間</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>安全でないシャットダウン</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>メディア エラー</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>エラー ログのエントリ数</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>警告温度での時間</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>危険温度での時間</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>不明な属性</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>ドメイン</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>ワークグループ</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>稼働時間</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>ホスト バージョン</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>クライアント バージョン</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>ルーター バージョン</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Telvo 情報</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>アーキテクチャ</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>ライセンス キー</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>インストール日</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>オペレーティング システム</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>製造元</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>マザーボード</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>製造元</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>コア</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>スレッド</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>プロセッサ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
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
        <translation>取り付け済み</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (空き %2)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>論理ドライブ</translation>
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
        <translation>説明</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>アダプター文字列</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS 文字列</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>チップの種類</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC の種類</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>バス %1、デバイス %2、機能 %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>メモリ サイズ</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>使用メモリ</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>共有メモリ サイズ</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>使用中の共有メモリ</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>メモリ周波数</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>ドライバーの日付</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>ドライバーのバージョン</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>ドライバーの提供元</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>ドライバー モデル</translation>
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
        <translation>ファン速度</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>最大ファン速度</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>消費電力</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>情報を取得しています...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>現在のバージョン:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>利用可能なバージョン:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>更新の説明:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>更新プログラムをダウンロードしています...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>今すぐ更新!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>利用可能な更新はありません。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>更新情報の取得中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>更新プログラムを手動でインストールしてください: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>更新プログラムをダウンロードします。ダウンロードが完了すると、アプリケーションは自動的に終了します。</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>接続中のセッションはすべて終了します。更新が完了するまで接続できません。</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>保存されていないデータはすべて失われます。</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>続行しますか?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>更新プログラムのダウンロード中にエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>ダウンロードしたファイルが破損しています。</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>更新プログラムのインストール中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>更新プログラムのダウンロード</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>更新プログラムの確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>更新プログラムをインストールしています。お待ちください。</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>更新の確認に失敗しました</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>更新を検証する公開鍵が設定されていません。設定で更新サーバーの公開鍵を指定してください。</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>古いパスワード:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>新しいパスワード:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>新しいパスワード (確認):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>古いパスワードを入力してください。</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>入力した古いパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>新しいパスワードを空にすることはできません。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>パスワードを空にすることはできません。</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>入力したパスワードが一致しません。</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>パスワード保護</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>構成はパスワードで保護されています。構成を表示および変更するには、パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>入力したパスワードが正しくありません。</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>カスタム (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>1 日に 1 回</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>1 週間に 1 回</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>1 か月に 1 回</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>安定版</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>ベータ版</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>アルファ版</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>再起動時</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>5 分ごと</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>30 分ごと</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>1 時間ごと</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>6 時間ごと</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>12 時間ごと</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>英字と数字</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>英字</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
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
        <translation>接続を許可する</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>接続を拒否する</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>%n 日ごと</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ms</source>
        <translation>
            <numerusform>%n ミリ秒</numerusform>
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
        <translation>削除</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>構成を書き込めません。十分な書き込み権限があることを確認してください。</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>入力された更新サーバーのアドレスが無効です。</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>更新サーバーのアドレスを入力してください。</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>入力された公開キーが無効です。</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>入力されたルーターのアドレスが正しくありません。</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>入力されたルーターの公開キーが正しくありません。</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>設定をセキュア データベースに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>ユーザー「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>ユーザーを削除できませんでした。</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>パスワードの処理中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>設定の保存先を利用できません。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>JSON ファイル (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>エクスポート (ファイルにはホストの秘密情報が含まれます)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>ルーター</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>受信ポート:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>優先する画面キャプチャ:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>更新を自動的に確認してインストールする</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>更新の確認:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>更新チャネル:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>更新サーバー:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>公開キー:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>更新サーバーを指定しない場合は既定のサーバーが使われます。公開キーを指定しない場合は組み込みのキーが使われます。</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>設定のパスワード保護</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>ワンタイム パスワード</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>ワンタイム パスワードを使用する</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>パスワードの変更間隔:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>文字:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>文字数:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>接続の確認</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>このコンピューターへの接続時に確認を求める</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>接続を自動的に確認するまでの時間:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>アクティブなユーザーがいない場合:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Telvo の終了を禁止する</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>ルーターを使用する</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>アドレス:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>公開キー:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>新しいユーザーを追加</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>ユーザーを編集</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>ユーザーを削除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>更新サーバーを指定しない場合は既定のサーバーが使われます。このビルドには組み込みの公開キーがありません。公開キーを指定した場合にのみ更新が提供されます。</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>直接接続できないコンピューター (NAT 越え) に接続するにはルーターが必要です。Telvo は公開ルーターを提供していませんが、独自のルーターをインストールできます。ルーターは&lt;a href=&quot;%1&quot;&gt;公式 Web サイト&lt;/a&gt;からダウンロードできます。</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>接続の確認</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>ユーザー %1 (%2) が %3 セッションでこのコンピューターに接続しようとしています。</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>接続を許可しますか?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>%n 秒後に接続は自動的に許可されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>%n 秒後に接続は自動的に拒否されます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>画面の録画が開始されました。</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>画面の録画が停止しました。</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Telvo を終了すると、コンピューターまたは Telvo を手動で再び起動するまで、このコンピューターに接続できなくなります。アプリケーションを終了しますか?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>IP アドレス:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>設定の保存先を利用できません。</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>サービスに接続されていません</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>ルーターは無効です</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>ルーターに接続しています...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>ルーターに接続しました</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>チャットを表示</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>セキュリティ ログ...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>オンライン ヘルプ...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>システムについて</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>あなたの ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>アクセス</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>このウィンドウには管理者権限が必要ですが、権限を要求するプログラム (pkexec) を起動できませんでした。pkexec をインストールして、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>管理者権限のウィンドウが予期せず終了しました。もう一度お試しください。繰り返し起こる場合は、ログファイルに詳細があります。</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>このウィンドウには管理者権限が必要ですが、取得できませんでした。デスクトップの認証エージェントが応答しなかったか、お使いのアカウントには管理者として操作する権限がありません。</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>マウスのロックを解除</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>マウスをロック</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>キーボードのロックを解除</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>キーボードをロック</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>すべて切断</translation>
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
        <translation>Telvo Host の設定を変更</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Telvo Host の設定を変更するには認証が必要です</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Telvo Host のセキュリティログを表示</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>Telvo Host のセキュリティログを表示するには認証が必要です</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>このコンピューターのシステム情報を表示</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>このコンピューターのシステム情報を表示するには認証が必要です</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Telvo Host の更新をインストール</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>Telvo Host の更新をインストールするには認証が必要です</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>ホストの ID とパスワードを表示し、コンソールが接続する前に確認します</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>セキュリティ ログ</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>最新の情報に更新</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>イベント:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>システム情報</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>ユーザーのプロパティ</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>パスワード (確認):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>ユーザー アカウントを無効にする</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>許可するセッションの種類:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>すべてオン</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>すべてオフ</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>ダブルクリックして変更</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>ユーザー名は空にできず、英字、数字、および _ - . @ の文字のみ使用できます。数字だけのユーザー名は使用できません。</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>入力したユーザー名は既に存在します。</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>入力したパスワードが一致しません。</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>パスワードは %n 文字以下にしてください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>パスワードは %n 文字以上にしてください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>入力したパスワードはセキュリティ要件を満たしていません!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>パスワードには英小文字、英大文字、数字を含め、%n 文字以上にしてください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>別のパスワードを入力しますか?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>ユーザーの作成または変更中に不明な内部エラーが発生しました。</translation>
    </message>
</context>
</TS>
