<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>Formatter</name>
    <message>
        <source>B</source>
        <translation>t</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kt</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mt</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Gt</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>Tt</translation>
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
            <numerusform>%n sekunti</numerusform>
            <numerusform>%n sekuntia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuutti</numerusform>
            <numerusform>%n minuuttia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n tunti</numerusform>
            <numerusform>%n tuntia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n päivä</numerusform>
            <numerusform>%n päivää</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Asetusten tallennuspaikka ei ole käytettävissä.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Käynnistä sovellus piilotettuna.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Vie parametrit tiedostoon.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Tuo parametrit tiedostosta.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>Älä näytä viestejä tuonnin ja viennin aikana.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Avaa asetusikkuna.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Avaa suojausloki.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Asenna päivitys järjestelmänvalvojan oikeuksin.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Päivityskanava.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Käyttöliittymän kieli.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Vahvistus</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Tiedostonsiirto</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Järjestelmätiedot</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Keskustelu</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Pääte</translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation>Lähdeasetustiedostoa ei ole olemassa.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Lähdetiedostoa ei voi avata.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Lähdetiedostoa ei voi lukea: tiedosto on vioittunut tai sen muoto on tuntematon.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Suojattuun tietokantaan ei voi kirjoittaa.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Järjestelmäasetuksia ei voi kirjoittaa.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>Määritykset tuotiin onnistuneesti.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Nämä kohteet olivat virheellisiä, eikä niitä muutettu: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Suojattua tietokantaa ei voi lukea.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Kohdetiedostoa ei voi avata.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Kohdetiedostoon ei voi kirjoittaa.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>Määritykset vietiin onnistuneesti.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>Tiedosto sisältää isännän salaisuudet: käyttäjien salasanojen tarkistetiedot, siemenavaimen ja asetussalasanan tiivisteen. Säilytä sitä paikassa, jossa vain sinä voit lukea sen.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>Nykyiset asetukset korvataan. Jatketaanko?</translation>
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
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Palauta oletukset</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tallenna kaikki</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Kyllä kaikkiin</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Ei kaikkiin</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Taulukko</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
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
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Nimellisarvo</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Enimmäisarvo</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Vähimmäisarvo</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranssi</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resoluutio</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Tarkkuus</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Alkuosoite</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Loppuosoite</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Valmistaja</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Julkaisupäivä</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM-koko</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisio</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Laiteohjelmiston revisio</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Ominaisuudet</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Emolevy</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Levy %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Valmistaja</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Tuote</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Inventaariotunnus</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Sijainti kotelossa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Isäntälevy</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Vaatii tytärlevyn</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Irrotettava</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Vaihdettava</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Vaihdettavissa käytön aikana</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Toiminnot</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Kotelo</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Kotelo %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Lukko</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU-numero</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Tila käynnistyksessä</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Virtalähteen tila</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Lämpötilan tila</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Suojauksen tila</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Korkeus</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Virtajohdot</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Suorittimet</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Suoritin %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Asennettu</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Perhe</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Kannan nimi</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Kanta</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Kannan tyyppi</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Tunnus</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Jännite</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Ulkoinen kello</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Enimmäisnopeus</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Nykyinen nopeus</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Ytimien määrä</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Käytössä olevat ytimet</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Säikeiden määrä</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Käytössä olevat säikeet</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Osanumero</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64-bittinen</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Moniytiminen</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Laitteistosäie</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Suorituksen esto</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Laajennettu virtualisointi</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Virran/suorituskyvyn hallinta</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Välimuistit</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-välimuisti</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Taso</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Asennettu koko</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Enimmäiskoko</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Toimintatila</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM-tyyppi</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Tuetut SRAM-tyypit</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Virheenkorjauksen tyyppi</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Assosiatiivisuus</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Kannassa</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Porttiliittimet</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Portti %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Portin tyyppi</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Sisäinen nimi</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Sisäisen liittimen tyyppi</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Ulkoinen nimi</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Ulkoisen liittimen tyyppi</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Järjestelmäpaikat</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Paikka %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Dataväylän leveys</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Nykyinen käyttö</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Pituus</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Väyläosoite</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V saatavilla</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V saatavilla</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Jaettu</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME-signaali</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Kytkettävissä käytön aikana</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus-signaali</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Haaroitus</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Sisäiset laitteet</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Laite %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Tyypin ilmentymä</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM-merkkijonot</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Merkkijono %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Määritysasetukset</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Asetus %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Muistimatriisit</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Matriisi %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Käyttö</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Virheenkorjaus</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Enimmäiskapasiteetti</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Laitteiden määrä</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Muistilaitteet</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Pankki</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Tyypin tiedot</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Muoto</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Tekniikka</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Määritetty nopeus</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Kokonaisleveys</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bittiä</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Datan leveys</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Vähimmäisjännite</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Enimmäisjännite</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Määritetty jännite</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Laiteohjelmiston versio</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Pysyvä koko</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Haihtuva koko</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Välimuistin koko</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Looginen koko</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Muistivirheet</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Tietue %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Tarkkuustaso</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Valmistajan syndrooma</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Muistimatriisin osoite</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Laitteen osoite</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 tavua</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Muistimatriisien osoitteet</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Alue %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Matriisi</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Osion leveys</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Muistilaitteiden osoitteet</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Laite</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Rivin sijainti osiossa</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Lomituksen sijainti</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Lomitetun datan syvyys</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Jänniteanturit</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Anturi %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Jäähdytyslaitteet</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Jäähdytysyksikköryhmä</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Nimellisnopeus</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Lämpötila-anturit</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Virta-anturit</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Järjestelmän käynnistys</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Käynnistyksen tila</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Lisätiedot</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Merkintä %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Merkkijono</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Viitattu kahva</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Viitattu siirtymä</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM-laite</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Valmistajan tunnus</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>TPM-versio</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Määritettävissä laiteohjelmistolla</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Määritettävissä ohjelmistolla</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>OEM:n määritettävissä</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Suorittimen lisätiedot</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Suoritin</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkkitehtuuri</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Laiteohjelmistoluettelo</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Laiteohjelmisto %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Version muoto</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Vanhin tuettu versio</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Tunnuksen muoto</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Levykuvan koko</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Päivitettävissä</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Kirjoitussuojattu</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Liittyvät komponentit</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Komponentti %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>DMI-ominaisuudet</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS-versio</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Rakenteet</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Rakenteiden koko</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Jatkaminen odottaa</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Keskeytys odottaa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Keskeytetty</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Käynnissä</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Käynnistys odottaa</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Pysäytys odottaa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Pysäytetty</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manuaalinen</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Poistettu käytöstä</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Käynnistettäessä</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Järjestelmän käynnistyessä</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Tumma</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Vaalea</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaattinen</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versio: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Telvon kehittäjät</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Palvelun tiedot</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Lahjoita!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Tämä ohjelma on vapaa ohjelmisto: voit levittää ja/tai muokata sitä Free Software Foundationin julkaiseman GNU General Public Licensen version 3 ehtojen mukaisesti.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>GNU GPL -lisenssin käännöksen löydät täältä:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Linkit</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Kotisivu:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Lähdekoodi:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Kehittäjät</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Kääntäjät</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Kolmannen osapuolen komponentit</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafiikka ja kuvat</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Sovellus</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Polku: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Lokikansio: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Lokitiedosto: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Koontitiedot</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git-haara: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git-commit: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Käännös</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Käännöspäivä: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Käännösaika: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versiotiedot</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Telvon kehittäjät</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Telvon kääntäjät</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Kielet: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>Tuotteen logo: Telvon kehittäjät</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>Muut kuvakkeet työpöydän kuvaketeemasta</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>Tallenna keskustelu...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Tyhjennä keskustelu</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Telvo-keskustelu</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Lähetä viesti</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Käyttäjä %1 liittyi keskusteluun (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Käyttäjä %1 poistui keskustelusta (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 kirjoittaa...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Käyttäjä %1 ei ole kirjautunut (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Käyttäjä %1 on kirjautunut (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Ei yhdistettyjä käyttäjiä (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Tallenna tiedosto</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Tekstitiedostot (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Tiedostoa ei voitu avata kirjoittamista varten.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Tiedostoon ei voi kirjoittaa.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Viesti on liian pitkä. Enimmäispituus on %n merkki.</numerusform>
            <numerusform>Viesti on liian pitkä. Enimmäispituus on %n merkkiä.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Tallenna (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Tulosta (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Päivitä (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML-tiedosto</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-tiedosto (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Tiedoston tallentaminen epäonnistui: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Laitteisto</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Ohjelmisto</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Käyttöjärjestelmä</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Suoritin</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Laitteet</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Asemat</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Näytönohjaimet</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Näytöt</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Tulostimet</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Virranhallinta</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Sovellukset</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Ohjaimet</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Palvelut</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Prosessit</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lisenssit</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Verkkosovittimet</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Reitit</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Yhteydet</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Verkkojaot</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Avoimet tiedostot</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Ympäristömuuttujat</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Tapahtumalokit</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Käyttäjät</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Käyttäjäryhmät</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Julkaisija</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Hae Googlella</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Prosessin nimi</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokolla</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Paikallinen osoite</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Paikallinen portti</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Etäosoite</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Etäportti</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tila</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Suorittimen ominaisuudet</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Välimuistit</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Käskykanta</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Suojausominaisuudet</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Virranhallintaominaisuudet</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Virtualisointiominaisuudet</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Muut ominaisuudet</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Paketit</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fyysiset ytimet</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Loogiset ytimet</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1-datavälimuisti</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1-käskyvälimuisti</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-välimuisti</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Assosiatiivisuus</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Täysin assosiatiivinen</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-tie</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Rivin koko</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 tavua</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Joukot</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Jakajat</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 säiettä</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Ohjaimen valmistaja</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Laitetunnus</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Hae Googlella</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Näyttönimi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Käynnistystyyppi</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Suoritettava tiedosto</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Polku</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Laiteohjelmiston revisio</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Väylätyyppi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Tallennusvälineen tyyppi</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Pyörivä</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Pyörimisnopeus</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Välimuistin koko</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Irrotettava</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Sovellus</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Suojaus</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Ensimmäinen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Viimeinen</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Tapahtumien tyyppi</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Taso</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Tapahtumatunnus</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Onnistunut valvonta</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Epäonnistunut valvonta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Omistaja</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisaatio</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Tuoteavain</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Tuotetunnus</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Lisenssin versio</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Lisenssin tyyppi</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Tuntematon kenttä</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Koko nimi</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Kotihakemisto</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Poistettu käytöstä</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Salasana vanhentunut</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Salasana ei vanhene</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Viimeisin kirjautuminen</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ei koskaan</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Ryhmät</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>Analoginen</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitaalinen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Näytön nimi</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Valmistajan nimi</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Näytön tunnus</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID-versio</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Valmistuspäivä</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Viikko %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Levykuvan koko</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Lävistäjä</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resoluutio</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Vaakataajuus</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Pystytaajuus</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Pikselikello</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Suurin pikselikello</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Tulosignaalin tyyppi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Tuetut ominaisuudet</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Tuetut videotilat</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Sovittimen nimi</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Liitännän tyyppi</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Yhteysnopeus</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-osoite</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP käytössä</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP-palvelin</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP-palvelin %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Osoite %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Yhdyskäytävä</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Yhdyskäytävä %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Paikallinen polku</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Nykyiset käytöt</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Käyttöjen enimmäismäärä</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Rajoittamaton</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Tiedoston polku</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Lukitusten määrä</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Verkkovirta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Korkea</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Matala</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kriittinen</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Latautuu</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Ei akkua</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Virtalähde</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Akun tila</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Akun varaus prosentteina</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Käyttöaika täydellä akulla</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Akun jäljellä oleva käyttöaika</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Laitteen nimi</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Valmistaja</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Valmistuspäivä</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Yksilöllinen tunnus</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Nimelliskapasiteetti</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Täyden latauksen kapasiteetti</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Kuluminen</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Nykyinen kapasiteetti</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Jännite</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Purkautuu</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Verkkovirrassa</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Akku %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Ohjain</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Jaettu</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Jaon nimi</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Töiden määrä</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Tunnus</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Muisti</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Istunnon tunnus</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Polku</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Tuntematon prosessi</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Järjestelmän joutoprosessi</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Kohde</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Peite</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Yhdyskäytävä</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metriikka</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>Näyttönimi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Käynnistystyyppi</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tili</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Suoritettava tiedosto</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Asema</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Määrite</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Huonoin</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Kynnys</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raaka-arvo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Kuntotiedot</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ei käytettävissä</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Aina läpäisty</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Arvo on normaali</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Varoitus. Arvo ennakoi vikaa</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Varoitus. Arvo ei ole normaali</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Varakapasiteetti on alle kynnyksen</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Lämpötila on toiminta-alueen ulkopuolella</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Luotettavuus on heikentynyt</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Tallennusväline on vain luku -tilassa</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Haihtuvan muistin varmuuskopiolaite on vioittunut</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Pysyvän muistin alue on epäluotettava</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kriittinen varoitus</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Lämpötila-anturi %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Käytettävissä oleva vara</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Käytettävissä olevan varan kynnys</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Käytetty osuus</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Luetut tiedot</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Kirjoitetut tiedot</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Isännän lukukomennot</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Isännän kirjoituskomennot</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Ohjaimen varattuaika</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Virrankytkentäkerrat</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Käyttötunnit</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Hallitsemattomat sammutukset</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Tallennusvälineen virheet</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Virhelokin merkinnät</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Aika varoituslämpötilassa</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Aika kriittisessä lämpötilassa</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Tuntematon määrite</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Toimialue</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Työryhmä</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Käynnissäoloaika</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Tietokone</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Isännän versio</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Asiakkaan versio</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Reitittimen versio</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Telvo-tiedot</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkkitehtuuri</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Lisenssiavain</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Asennuspäivä</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Käyttöjärjestelmä</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Valmistaja</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Emolevy</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Valmistaja</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Paketit</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Ytimet</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Säikeet</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Suoritin</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Asennettu</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Muisti</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 vapaana)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Loogiset asemat</translation>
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
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Sovittimen merkkijono</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS-merkkijono</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Piirin tyyppi</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC-tyyppi</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Väylä %1, laite %2, toiminto %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Muistin koko</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Käytetty muisti</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Jaetun muistin koko</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Käytetty jaettu muisti</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Muistin taajuus</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Ohjaimen päivämäärä</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Ohjaimen versio</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Ohjaimen toimittaja</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Ohjainmalli</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Enimmäislämpötila</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Tuulettimen nopeus</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Tuulettimen enimmäisnopeus</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Virrankulutus</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Haetaan tietoja...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitys</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Nykyinen versio:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Saatavilla oleva versio:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Päivityksen kuvaus:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Päivitystä ladataan...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Päivitä nyt!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Päivityksiä ei ole saatavilla.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Virhe haettaessa päivitystietoja.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Asenna päivitys itse: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Päivitys ladataan. Kun lataus on valmis, sovellus sulkeutuu automaattisesti.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Kaikki yhdistetyt istunnot lopetetaan. Yhteyttä ei voi muodostaa ennen kuin päivitys on valmis.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Kaikki tallentamattomat tiedot menetetään.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Jatketaanko?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Päivityksen lataamisessa tapahtui virhe: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Ladattu tiedosto on vioittunut.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Päivityksen asentamisessa tapahtui virhe.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Ladataan päivitystä</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Tarkistetaan päivityksiä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Päivitystä asennetaan. Odota hetki.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>Päivitysten tarkistus epäonnistui</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Päivitysten varmentamiseen ei ole määritetty julkista avainta: anna päivityspalvelimen julkinen avain asetuksissa.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Vaihda salasana</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Vanha salasana:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Uusi salasana:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Uusi salasana (uudelleen):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Anna vanha salasanasi.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>Annettu vanha salasana on väärä.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>Uusi salasana ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Salasana ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>Annetut salasanat eivät täsmää.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Salasanasuojaus</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>Määritykset on suojattu salasanalla. Anna salasana, jotta voit tarkastella ja muuttaa määrityksiä.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>Annettu salasana on väärä.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Mukautettu (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Kerran päivässä</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Kerran viikossa</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Kerran kuukaudessa</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Vakaa</translation>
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
        <translation>Oletus</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>Uudelleenkäynnistyksessä</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>5 minuutin välein</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>30 minuutin välein</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>Tunnin välein</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>6 tunnin välein</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>12 tunnin välein</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Kirjaimet ja numerot</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Kirjaimet</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Numerot</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ei koskaan</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 sekuntia</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 sekuntia</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 sekuntia</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 sekuntia</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>Hyväksy yhteys</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Hylkää yhteys</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>%n päivän välein</numerusform>
            <numerusform>%n päivän välein</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuutti</numerusform>
            <numerusform>%n minuuttia</numerusform>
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
            <numerusform>%n sekunti</numerusform>
            <numerusform>%n sekuntia</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Aseta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Määrityksiä ei voi kirjoittaa. Varmista, että sinulla on riittävät kirjoitusoikeudet.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Annettu päivityspalvelimen osoite on virheellinen.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Anna päivityspalvelimen osoite.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Annettu julkinen avain on virheellinen.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>Annettu reitittimen osoite on virheellinen.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>Annettu reitittimen julkinen avain on virheellinen.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Asetuksia ei voitu kirjoittaa suojattuun tietokantaan.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Haluatko varmasti poistaa käyttäjän %1?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Käyttäjää ei voitu poistaa.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Salasanan käsittelyssä tapahtui virhe.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Asetusten tallennuspaikka ei ole käytettävissä.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>JSON-tiedostot (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Vie (tiedosto sisältää isännän salaisuudet)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Suojaus</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Reititin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Käyttäjät</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Saapuva portti:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Ensisijainen näytönkaappaus:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Päivitykset</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Tarkista ja asenna päivitykset automaattisesti</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Tarkista päivitykset:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Päivityskanava:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Päivityspalvelin:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Julkinen avain:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Jos päivityspalvelinta ei ole määritetty, käytetään oletuspalvelinta. Jos julkista avainta ei ole määritetty, käytetään sisäänrakennettua avainta.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Asetusten salasanasuojaus</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Vaihda salasana</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Kertakäyttöinen salasana</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Ota kertakäyttöinen salasana käyttöön</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Vaihda salasana:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Merkit:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Merkkien määrä:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Yhteyden vahvistus</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Pyydä vahvistus, kun tietokoneeseen yhdistetään</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Vahvista yhteys automaattisesti:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Jos aktiivista käyttäjää ei ole:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Estä Telvon sulkeminen</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Käytä reititintä</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Osoite:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Julkinen avain:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Lisää uusi käyttäjä</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Muokkaa käyttäjää</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Poista käyttäjä</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Jos päivityspalvelinta ei ole määritetty, käytetään oletuspalvelinta. Tässä koontiversiossa ei ole sisäänrakennettua julkista avainta: päivityksiä tarjotaan vain, kun julkinen avain on määritetty.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>Reititin tarvitaan yhteyteen tietokoneeseen, johon ei ole suoraa yhteyttä (NAT:n ohitus). Telvo ei tarjoa julkista reititintä, mutta voit asentaa oman. Reitittimen voi ladata &lt;a href=&quot;%1&quot;&gt;virallisilta verkkosivuilta&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Yhteyden vahvistus</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>Käyttäjä %1 (%2) yrittää muodostaa yhteyden tietokoneeseesi istuntotyypillä %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Sallitaanko yhteys?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>Yhteys hyväksytään automaattisesti %n sekunnin kuluttua.</numerusform>
            <numerusform>Yhteys hyväksytään automaattisesti %n sekunnin kuluttua.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>Yhteys hylätään automaattisesti %n sekunnin kuluttua.</numerusform>
            <numerusform>Yhteys hylätään automaattisesti %n sekunnin kuluttua.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>Näytön tallennus alkoi.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>Näytön tallennus pysähtyi.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Jos suljet Telvon, tähän tietokoneeseen ei voi muodostaa yhteyttä ennen kuin käynnistät tietokoneen tai Telvon uudelleen käsin. Haluatko varmasti sulkea sovelluksen?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>Tunnus: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>IP-osoitteet:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Asetusten tallennuspaikka ei ole käytettävissä.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Ei yhteyttä palveluun</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Reititin ei ole käytössä</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Yhdistetään reitittimeen...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Yhdistetty reitittimeen</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Yhteysvirhe</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Näytä keskustelu</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Suojausloki...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Asetukset...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Pääte</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Tiedostonsiirto</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Järjestelmätiedot</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Keskustelu</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Verkko-ohje...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>Tietoja järjestelmästä</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>Tunnuksesi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Käyttöoikeudet</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>Ikkuna tarvitsee ylläpitäjän oikeudet, mutta niitä pyytävää ohjelmaa (pkexec) ei voitu käynnistää. Asenna pkexec ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>Järjestelmänvalvojan oikeuksin avattu ikkuna sulkeutui odottamatta. Yritä uudelleen; jos näin käy jatkuvasti, lokitiedostot kertovat lisää.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>Ikkuna tarvitsee ylläpitäjän oikeudet, mutta niitä ei saatu: mikään työpöydän tunnistautumisagentti ei vastannut, tai tilisi ei saa toimia ylläpitäjänä.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Katkaise yhteys</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Vapauta hiiri</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Lukitse hiiri</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Vapauta näppäimistö</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Lukitse näppäimistö</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Katkaise kaikki yhteydet</translation>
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
        <translation>Muuta Telvo Hostin asetuksia</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Telvo Hostin asetusten muuttaminen vaatii tunnistautumisen</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Näytä Telvo Hostin tietoturvaloki</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>Telvo Hostin tietoturvalokin näyttäminen vaatii tunnistautumisen</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Näytä tämän tietokoneen järjestelmätiedot</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>Tämän tietokoneen järjestelmätietojen näyttäminen vaatii tunnistautumisen</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Asenna Telvo Hostin päivitys</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>Telvo Hostin päivityksen asentaminen vaatii tunnistautumisen</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Näyttää isännän tunnisteen ja salasanan ja kysyy ennen kuin konsolit muodostavat yhteyden</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Suojausloki</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Tiedosto:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Haku...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Tapahtumat:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Tapahtuma</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Yhteys</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Yhteyden katkaisu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tieto</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Järjestelmätiedot</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Käyttäjän ominaisuudet</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Käyttäjänimi:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Salasana (uudelleen):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Poista käyttäjätili käytöstä</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Sallitut istuntotyypit:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Poista kaikki valinnat</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Muuta kaksoisnapsauttamalla</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Käyttäjänimi ei voi olla tyhjä, ja se voi sisältää vain kirjaimia, numeroita sekä merkkejä _, -, ., @. Se ei voi koostua pelkistä numeroista.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>Annettu käyttäjänimi on jo olemassa.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Annetut salasanat eivät täsmää.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Salasana voi olla enintään %n merkki.</numerusform>
            <numerusform>Salasana voi olla enintään %n merkkiä.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Salasanan on oltava vähintään %n merkki.</numerusform>
            <numerusform>Salasanan on oltava vähintään %n merkkiä.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Annettu salasana ei täytä suojausvaatimuksia!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Salasanassa on oltava pieniä ja isoja kirjaimia sekä numeroita, ja sen pituuden on oltava vähintään %n merkki.</numerusform>
            <numerusform>Salasanassa on oltava pieniä ja isoja kirjaimia sekä numeroita, ja sen pituuden on oltava vähintään %n merkkiä.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Haluatko antaa toisen salasanan?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Tuntematon sisäinen virhe käyttäjää luotaessa tai muokattaessa.</translation>
    </message>
</context>
</TS>
