<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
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
        <translation>bit/sn</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kbit/sn</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mbit/sn</translation>
    </message>
    <message>
        <source>Gbps</source>
        <translation>Gbit/sn</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Ayar deposu kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Uygulamayı gizli başlat.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Parametreleri bir dosyaya aktar.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Parametreleri bir dosyadan içe aktar.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>İçe ve dışa aktarma sırasında ileti gösterme.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Ayarlar penceresini açar.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Güvenlik günlüğünü açar.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Güncellemeyi yönetici haklarıyla kurar.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Güncelleme kanalı.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Arayüz dili.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Sistem bilgileri</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Uçbirim</translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation>Kaynak ayar dosyası yok.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Kaynak dosya açılamıyor.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Kaynak dosya okunamıyor: dosya bozuk veya biçimi bilinmiyor.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Güvenli veritabanına yazılamıyor.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Sistem ayarları yazılamıyor.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>Yapılandırma başarıyla içe aktarıldı.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Şu girdiler geçersizdi ve değiştirilmedi: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Güvenli veritabanı okunamıyor.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Hedef dosya açılamıyor.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Hedef dosyaya yazılamıyor.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>Yapılandırma başarıyla dışa aktarıldı.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>Dosya, ana bilgisayarın gizli bilgilerini içerir: kullanıcıların parola doğrulayıcıları, tohum anahtarı ve ayar parolasının karması. Dosyayı yalnızca sizin okuyabileceğiniz bir yerde saklayın.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>Mevcut ayarların üzerine yazılacak. Devam edilsin mi?</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yok say</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tümünü kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tümüne evet</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Tümüne hayır</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tablo</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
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
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Nominal değer</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>En yüksek değer</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>En düşük değer</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerans</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Doğruluk</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Başlangıç adresi</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Bitiş adresi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Yayın tarihi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM boyutu</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revizyon</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ürün yazılımı revizyonu</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Anakart</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Kart %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Demirbaş etiketi</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Kasadaki konum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Taşıyıcı kart</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Yardımcı kart gerektirir</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Çıkarılabilir</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Değiştirilebilir</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Çalışırken değiştirilebilir</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Kasa</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Kasa %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Kilit var</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU numarası</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Açılıştaki durum</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Güç kaynağı durumu</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Isıl durum</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Güvenlik durumu</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Güç kabloları</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>İşlemciler</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>İşlemci %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Takılı</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Aile</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Soket adı</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Soket</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Soket türü</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Voltaj</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Harici saat</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>En yüksek hız</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Geçerli hız</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Çekirdek sayısı</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Etkin çekirdekler</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>İş parçacığı sayısı</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Etkin iş parçacıkları</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Parça numarası</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64 bit destekli</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Çok çekirdekli</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Donanım iş parçacığı</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Yürütme koruması</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Gelişmiş sanallaştırma</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Güç/performans denetimi</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Önbellekler</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 önbelleği</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Düzey</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Takılı boyut</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>En büyük boyut</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Çalışma kipi</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM türü</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Desteklenen SRAM türleri</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Hata düzeltme türü</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>İlişkisellik</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Soketli</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Bağlantı noktası konektörleri</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Bağlantı noktası %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Bağlantı noktası türü</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>İç tanımlayıcı</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>İç konektör türü</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Dış tanımlayıcı</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Dış konektör türü</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Sistem yuvaları</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Yuva %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Tanımlayıcı</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Veri yolu genişliği</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Geçerli kullanım</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Veri yolu adresi</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V sağlanır</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V sağlanır</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Paylaşılan</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME sinyali</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Çalışırken takma</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus sinyali</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Çatallanma</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Yerleşik aygıtlar</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Aygıt %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Tür örneği</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM dizeleri</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Dize %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Yapılandırma seçenekleri</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Seçenek %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Bellek dizileri</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Dizi %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Kullanım</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Hata düzeltme</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>En yüksek kapasite</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Aygıt sayısı</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Bellek aygıtları</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Tür ayrıntısı</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Form faktörü</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Teknoloji</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Yapılandırılmış hız</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Toplam genişlik</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Veri genişliği</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>En düşük voltaj</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>En yüksek voltaj</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Yapılandırılmış voltaj</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Ürün yazılımı sürümü</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Kalıcı boyut</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Geçici boyut</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Önbellek boyutu</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Mantıksal boyut</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Bellek hataları</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Kayıt %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Ayrıntı düzeyi</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Üretici sendromu</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Bellek dizisi adresi</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Aygıt adresi</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Bellek dizisi adresleri</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Aralık %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Dizi</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Bölüm genişliği</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Bellek aygıtı adresleri</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Aygıt</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Bölümdeki satır konumu</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Serpiştirme konumu</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Serpiştirilmiş veri derinliği</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Voltaj sensörleri</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sensör %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Soğutma aygıtları</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Soğutma birimi grubu</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Nominal hız</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 dev/dk</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Sıcaklık sensörleri</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Akım sensörleri</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Sistem açılışı</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Açılış durumu</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Ek bilgiler</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Girdi %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Dize</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Başvurulan tanıtıcı</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Başvurulan uzaklık</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM aygıtı</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Üretici kimliği</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>TPM Sürümü</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Ürün yazılımıyla yapılandırılabilir</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Yazılımla yapılandırılabilir</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>OEM tarafından yapılandırılabilir</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Ek işlemci bilgileri</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>İşlemci</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Mimari</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Ürün yazılımı envanteri</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Ürün yazılımı %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Sürüm biçimi</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Desteklenen en düşük sürüm</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Kimlik biçimi</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Görüntü boyutu</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Güncellenebilir</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Yazmaya karşı korumalı</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>İlişkili bileşenler</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Bileşen %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Çeşitli</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>DMI özellikleri</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS sürümü</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Yapılar</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Yapıların boyutu</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Devam bekleniyor</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Duraklatma bekleniyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Başlatma bekleniyor</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Durdurma bekleniyor</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>El ile</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Önyüklemede</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Sistem başlangıcında</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Sürüm: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Telvo geliştiricileri</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Hizmet bilgileri</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Bağış yap!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Bu program özgür yazılımdır: Free Software Foundation tarafından yayımlanan GNU Genel Kamu Lisansı sürüm 3&apos;ün koşulları altında yeniden dağıtabilir ve/veya değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>GNU GPL lisansının çevirisini burada bulabilirsiniz:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Ana sayfa:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Kaynak kodu:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Geliştiriciler</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Çevirmenler</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Üçüncü taraf bileşenler</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafikler ve görüntüler</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Yol: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Günlük klasörü: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Günlük dosyası: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Derleme bilgileri</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git dalı: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git commit: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Derleme</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Derleme tarihi: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Derleme saati: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Sürüm bilgileri</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Telvo geliştiricileri</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Telvo çevirmenleri</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Diller: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>Ürün logosu: Telvo geliştiricileri</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>Diğer simgeler: masaüstünün simge teması</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>Sohbeti kaydet...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Sohbeti temizle</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Telvo Sohbet</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>İleti gönder</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>%1 kullanıcısı sohbete katıldı (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>%1 kullanıcısı sohbetten ayrıldı (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 yazıyor...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>%1 kullanıcısı oturum açmadı (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>%1 kullanıcısı oturum açtı (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Bağlı kullanıcı yok (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Dosya yazmak için açılamadı.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Dosyaya yazılamıyor.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>İleti çok uzun. En fazla %n karakter olabilir.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Kaydet (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Yazdır (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Yenile (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML dosyası</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML dosyası (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Dosya kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Donanım</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>İşletim sistemi</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>İşlemci</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Aygıtlar</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Sürücüler</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Ekran kartları</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitörler</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Yazıcılar</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Güç seçenekleri</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Aygıt sürücüleri</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Hizmetler</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lisanslar</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Ağ bağdaştırıcıları</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Yönlendirmeler</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Ağ paylaşımları</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Açık dosyalar</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Ortam değişkenleri</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Olay günlükleri</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Kullanıcı grupları</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Satırı kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri kopyala</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Yayımcı</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Google&apos;da ara</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>İşlem adı</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Yerel adres</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Yerel bağlantı noktası</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Uzak adres</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Uzak bağlantı noktası</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>İşlemci özellikleri</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Önbellekler</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Komut kümesi</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Güvenlik özellikleri</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Güç yönetimi özellikleri</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Sanallaştırma özellikleri</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Diğer özellikler</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Paketler</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fiziksel çekirdekler</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Mantıksal çekirdekler</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1 veri önbelleği</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1 komut önbelleği</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 önbelleği</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>İlişkisellik</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Tam ilişkisel</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 yollu</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Satır boyutu</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Kümeler</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Paylaşan</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 iş parçacığı</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Sürücü üreticisi</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Aygıt kimliği</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri kopyala</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Google&apos;da ara</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Görünen ad</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Başlangıç türü</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Yürütülebilir dosya</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ürün yazılımı revizyonu</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Veri yolu türü</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Ortam türü</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Katı hal</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Dönen</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Dönüş hızı</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 dev/dk</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Önbellek boyutu</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Çıkarılabilir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>First</source>
        <translation>İlk</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Olay türü</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Düzey</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Olay kimliği</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Denetim başarılı</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Denetim başarısız</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Sahip</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Kuruluş</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Ürün anahtarı</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Ürün kimliği</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Lisans sürümü</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Lisans türü</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Bilinmeyen alan</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Tam ad</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Ev dizini</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Parolanın süresi doldu</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Parolanın süresi dolmaz</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Son oturum açma</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruplar</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Dijital</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Monitör adı</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Üretici adı</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Monitör kimliği</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID sürümü</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Üretim tarihi</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Hafta %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Görüntü boyutu</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Köşegen boyutu</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Yatay frekans</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Dikey frekans</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Piksel saati</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>En yüksek piksel saati</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Giriş sinyali türü</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Desteklenen özellikler</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Desteklenen video kipleri</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Bağdaştırıcı adı</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Arayüz türü</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Bağlantı hızı</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC adresi</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP etkin</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP sunucusu</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP sunucusu #%1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Adres #%1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ geçidi</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Ağ geçidi #%1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Yerel yol</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Geçerli kullanım sayısı</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>En fazla kullanım sayısı</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Sınırsız</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Dosya yolu</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Kilit sayısı</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Şebeke</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritik</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Şarj oluyor</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Pil yok</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Güç kaynağı</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Pil durumu</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Pil yüzdesi</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Tam şarjla kullanım süresi</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Kalan pil süresi</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Aygıt adı</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Üretim tarihi</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Benzersiz kimlik</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Tasarım kapasitesi</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Tam şarj kapasitesi</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Yıpranma</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Geçerli kapasite</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Voltaj</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Boşalıyor</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Şebekeye bağlı</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Pil #%1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Paylaşılan</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Paylaşım adı</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>İş sayısı</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Bellek</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Oturum kimliği</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Bilinmeyen işlem</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Sistem boşta işlemi</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ geçidi</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Ölçüt</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>Görünen ad</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Başlangıç türü</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Yürütülebilir dosya</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri kopyala</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Öznitelik</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>En kötü</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ham</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Sağlık verileri</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>Tamam. Her zaman geçti</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>Tamam. Değer normal</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Uyarı. Değer arıza öncesi düzeyde</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Uyarı. Değer normal değil</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Yedek kapasite eşiğin altında</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Sıcaklık çalışma aralığının dışında</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Güvenilirlik azaldı</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Ortam salt okunur kipte</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Geçici bellek yedekleme aygıtı arızalandı</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Kalıcı bellek bölgesi güvenilir değil</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritik uyarı</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Sıcaklık sensörü %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Kullanılabilir yedek</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Kullanılabilir yedek eşiği</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Kullanılan yüzde</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Okunan veri</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Yazılan veri</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Ana bilgisayar okuma komutları</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Ana bilgisayar yazma komutları</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Denetleyicinin meşgul süresi</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Güç döngüleri</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Açık kalma süresi</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Güvenli olmayan kapatmalar</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Ortam hataları</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Hata günlüğü girdileri</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Uyarı sıcaklığındaki süre</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Kritik sıcaklıktaki süre</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Bilinmeyen öznitelik</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Etki alanı</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Çalışma grubu</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Çalışma süresi</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Ana bilgisayar sürümü</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>İstemci sürümü</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Yönlendirici sürümü</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Telvo bilgileri</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Mimari</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Lisans anahtarı</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Kurulum tarihi</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>İşletim sistemi</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Anakart</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Paketler</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Çekirdekler</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>İş parçacıkları</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>İşlemci</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Takılı</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Bellek</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 boş)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Mantıksal sürücüler</translation>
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
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Bağdaştırıcı dizesi</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS dizesi</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Yonga türü</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC türü</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Veri yolu %1, aygıt %2, işlev %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Bellek boyutu</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Kullanılan bellek</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Paylaşılan bellek boyutu</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Kullanılan paylaşılan bellek</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Bellek frekansı</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Sürücü tarihi</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Sürücü sürümü</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Sürücü sağlayıcısı</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Sürücü modeli</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>En yüksek sıcaklık</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Fan hızı</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 dev/dk</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>En yüksek fan hızı</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Güç tüketimi</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Bilgiler alınıyor...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Geçerli sürüm:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Kullanılabilir sürüm:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Güncelleme açıklaması:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Güncelleme indiriliyor...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Şimdi güncelle!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Kullanılabilir güncelleme yok.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Güncelleme bilgileri alınırken hata oluştu.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Güncellemeyi kendiniz kurun: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Bir güncelleme indirilecek. İndirme tamamlandığında uygulama otomatik olarak kapanacak.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Tüm bağlı oturumlar sonlandırılacak. Güncelleme tamamlanana kadar bağlantı kurulamaz.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Kaydedilmemiş tüm veriler kaybolacak.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Devam edilsin mi?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Güncelleme indirilirken bir hata oluştu: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>İndirilen dosya bozuk.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Güncelleme kurulurken bir hata oluştu.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Güncelleme indiriliyor</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Güncellemeler denetleniyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Güncelleme kuruluyor. Lütfen bekleyin.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>Güncelleme denetimi başarısız oldu</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Güncellemeleri doğrulamak için bir açık anahtar yapılandırılmamış: ayarlarda güncelleme sunucusunun açık anahtarını belirtin.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Parolayı değiştir</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Eski parola:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Yeni parola:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Yeni parola (tekrar):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Eski parolanızı girmelisiniz.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>Girilen eski parola yanlış.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>Yeni parola boş olamaz.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Parola boş olamaz.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>Girilen parolalar eşleşmiyor.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Parola koruması</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>Yapılandırma parolayla korunuyor. Yapılandırmayı görüntülemek ve değiştirmek için parolayı girin.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>Girilen parola yanlış.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Özel (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Günde bir kez</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Haftada bir kez</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Ayda bir kez</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Kararlı</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>Yeniden başlatmada</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>5 dakikada bir</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>30 dakikada bir</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>Saatte bir</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>6 saatte bir</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>12 saatte bir</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Harfler ve rakamlar</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Harfler</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Rakamlar</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 saniye</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 saniye</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 saniye</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 saniye</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>Bağlantıyı kabul et</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Bağlantıyı reddet</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>%n günde bir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ms</source>
        <translation>
            <numerusform>%n ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Yapılandırma yazılamıyor. Yeterli yazma izninizin olduğundan emin olun.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Girilen güncelleme sunucusu adresi geçersiz.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Güncelleme sunucusunun adresini girin.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Girilen ortak anahtar geçersiz.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>Girilen yönlendirici adresi yanlış.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>Girilen yönlendirici ortak anahtarı yanlış.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Ayarlar güvenli veritabanına yazılamadı.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; kullanıcısını silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Kullanıcı silinemedi.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Parola işlenirken bir hata oluştu.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Ayar deposu kullanılamıyor.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>JSON dosyaları (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Dışa aktar (dosya ana bilgisayarın gizli bilgilerini içerir)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Yönlendirici</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Ortak</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Gelen bağlantı noktası:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Tercih edilen ekran yakalama:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Güncellemeleri otomatik olarak denetle ve kur</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Güncellemeleri denetle:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Güncelleme kanalı:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Güncelleme sunucusu:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Ortak anahtar:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Güncelleme sunucusu belirtilmezse varsayılan sunucu kullanılır. Ortak anahtar belirtilmezse yerleşik anahtar kullanılır.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Ayarların parola koruması</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Parolayı değiştir</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Tek kullanımlık parola</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Tek kullanımlık parolayı etkinleştir</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Parolayı değiştir:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Karakterler:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Karakter sayısı:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Bağlantı onayı</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Bilgisayara bağlanılırken onay iste</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Bağlantıyı şu süreden sonra otomatik onayla:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Etkin kullanıcı yoksa:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Telvo&apos;nun kapatılmasını engelle</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Yönlendirici kullan</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Ortak anahtar:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Yeni kullanıcı ekle</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Kullanıcıyı düzenle</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Kullanıcıyı sil</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Güncelleme sunucusu belirtilmezse varsayılan sunucu kullanılır. Bu derlemede yerleşik ortak anahtar yok: güncellemeler yalnızca bir ortak anahtar belirtildiğinde sunulur.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>Doğrudan bağlantı olmayan bir bilgisayara bağlanmak için yönlendirici gerekir (NAT aşma). Telvo herkese açık bir yönlendirici sağlamaz, ancak kendi yönlendiricinizi kurabilirsiniz. Yönlendiriciyi &lt;a href=&quot;%1&quot;&gt;resmî web sitesinden&lt;/a&gt; indirebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Bağlantı onayı</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>%1 kullanıcısı (%2), %3 oturum türüyle bilgisayarınıza bağlanmaya çalışıyor.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Bağlantıya izin verilsin mi?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>Bağlantı %n saniye sonra otomatik olarak kabul edilecek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>Bağlantı %n saniye sonra otomatik olarak reddedilecek.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>Ekran kaydı başladı.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>Ekran kaydı durdu.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Telvo&apos;dan çıkarsanız, bilgisayarı veya Telvo&apos;yu yeniden el ile başlatana kadar bu bilgisayara bağlanmak mümkün olmaz. Uygulamadan gerçekten çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>Kimlik: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>IP adresleri:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Ayar deposu kullanılamıyor.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Hizmete bağlı değil</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Yönlendirici devre dışı</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Yönlendiriciye bağlanılıyor...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Yönlendiriciye bağlandı</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Bağlantı hatası</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Sohbeti göster</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Güvenlik günlüğü...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ayarlar...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Uçbirim</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Sistem bilgileri</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Çevrimiçi yardım...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>Sistem hakkında</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>Kimliğiniz</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Erişim</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>Bu pencere yönetici hakları gerektiriyor, ancak bu hakları isteyen program (pkexec) başlatılamadı. pkexec’i kurup yeniden deneyin.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>Yönetici haklarıyla açılan pencere beklenmedik şekilde kapandı. Yeniden deneyin; tekrar ederse günlük dosyaları daha fazlasını anlatır.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>Bu pencere yönetici hakları gerektiriyor, ancak bu haklar alınamadı: masaüstünün hiçbir kimlik doğrulama aracısı yanıt vermedi ya da hesabınızın yönetici olarak işlem yapma izni yok.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Fare kilidini aç</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Fareyi kilitle</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Klavye kilidini aç</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Klavyeyi kilitle</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Tümünün bağlantısını kes</translation>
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
        <translation>Telvo Host ayarlarını değiştir</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Telvo Host ayarlarını değiştirmek için kimlik doğrulaması gerekiyor</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Telvo Host güvenlik günlüğünü görüntüle</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>Telvo Host güvenlik günlüğünü görüntülemek için kimlik doğrulaması gerekiyor</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Bu bilgisayarın sistem bilgilerini görüntüle</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>Bu bilgisayarın sistem bilgilerini görüntülemek için kimlik doğrulaması gerekiyor</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Telvo Host güncellemesini kur</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>Telvo Host güncellemesini kurmak için kimlik doğrulaması gerekiyor</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Ana makinenin kimliğini ve parolasını gösterir, konsollar bağlanmadan önce sorar</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Güvenlik günlüğü</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Dosya:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Ara...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Olaylar:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Olay</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Bağlantı kesilmesi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Sistem bilgileri</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Kullanıcı özellikleri</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Parola (tekrar):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Kullanıcı hesabını devre dışı bırak</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>İzin verilen oturum türleri:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Tümünü işaretle</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Tüm işaretleri kaldır</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Değiştirmek için çift tıklayın</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Kullanıcı adı boş olamaz ve yalnızca harf, rakam ve _, -, ., @ karakterlerini içerebilir. Yalnızca rakamlardan oluşamaz.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>Girilen kullanıcı adı zaten var.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Girilen parolalar eşleşmiyor.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Parola %n karakterden uzun olamaz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Parola %n karakterden kısa olamaz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Girilen parola güvenlik gereksinimlerini karşılamıyor!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Parola küçük ve büyük harf ile rakam içermeli ve en az %n karakter olmalıdır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Farklı bir parola girmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Kullanıcı oluşturulurken veya değiştirilirken bilinmeyen bir iç hata oluştu.</translation>
    </message>
</context>
</TS>
