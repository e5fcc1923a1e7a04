<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Formatter</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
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
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>L&apos;archivio delle impostazioni non è disponibile.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Avvia l&apos;applicazione nascosta.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Esporta i parametri in un file.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Importa i parametri da un file.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>Non mostrare messaggi durante l&apos;importazione e l&apos;esportazione.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Apre la finestra delle impostazioni.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Apre il registro di sicurezza.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Installa un aggiornamento con i privilegi di amministratore.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Canale di aggiornamento.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Lingua dell&apos;interfaccia.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informazioni di sistema</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation>Il file delle impostazioni di origine non esiste.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Impossibile aprire il file di origine.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Impossibile leggere il file di origine: il file è danneggiato o ha un formato sconosciuto.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Impossibile scrivere il database protetto.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Impossibile scrivere le impostazioni di sistema.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>La configurazione è stata importata.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Queste voci non erano valide e sono rimaste invariate: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Impossibile leggere il database protetto.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Impossibile aprire il file di destinazione.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Impossibile scrivere il file di destinazione.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>La configurazione è stata esportata.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>Il file contiene i segreti dell&apos;host: i verificatori delle password degli utenti, la chiave seme e l&apos;hash della password delle impostazioni. Conservalo dove solo tu puoi leggerlo.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>Le impostazioni esistenti verranno sovrascritte. Continuare?</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sì a tutto</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>No a tutto</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Valore nominale</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Valore massimo</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Valore minimo</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Indirizzo iniziale</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Indirizzo finale</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Data di rilascio</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Dimensione ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisione</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revisione firmware</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Caratteristiche</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Scheda madre</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Scheda %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Numero di inventario</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Posizione nel telaio</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Scheda ospite</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Richiede scheda figlia</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Rimovibile</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Sostituibile</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Sostituibile a caldo</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funzionalità</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Telaio</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Telaio %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Serratura presente</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Numero SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Stato all&apos;avvio</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Stato alimentatore</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Stato termico</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Stato di sicurezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Cavi di alimentazione</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Processori</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Processore %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Designazione socket</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Tipo di socket</translation>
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
        <translation>Tensione</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Clock esterno</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Velocità massima</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Velocità attuale</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Numero di core</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Core abilitati</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Numero di thread</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Thread abilitati</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Codice componente</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Supporto 64 bit</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Multi-core</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Thread hardware</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Protezione esecuzione</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Virtualizzazione avanzata</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Controllo energia/prestazioni</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Cache L%1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Dimensione installata</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Dimensione massima</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Modalità operativa</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Tipo SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Tipi SRAM supportati</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Tipo di correzione errori</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associatività</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Su socket</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Connettori delle porte</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Porta %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Tipo di porta</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Designazione interna</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Tipo di connettore interno</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Designazione esterna</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Tipo di connettore esterno</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Slot di sistema</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Designazione</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Larghezza bus dati</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Utilizzo attuale</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Indirizzo bus</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V forniti</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V forniti</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Condiviso</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Segnale PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Hot plug</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Segnale SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Biforcazione</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Dispositivi integrati</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Dispositivo %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Istanza del tipo</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Stringhe OEM</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Stringa %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Opzioni di configurazione</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opzione %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Array di memoria</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Array %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Correzione errori</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Capacità massima</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Numero di dispositivi</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Moduli di memoria</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Dettaglio tipo</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Fattore di forma</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Tecnologia</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Velocità configurata</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Larghezza totale</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Larghezza dati</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Tensione minima</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Tensione massima</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Tensione configurata</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Dimensione non volatile</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Dimensione volatile</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Dimensione cache</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Dimensione logica</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Errori di memoria</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granularità</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Sindrome del produttore</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Indirizzo array di memoria</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Indirizzo dispositivo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Indirizzi degli array di memoria</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Intervallo %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Larghezza partizione</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Indirizzi dei moduli di memoria</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Posizione riga nella partizione</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Posizione interleave</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Profondità dati interleave</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Sonde di tensione</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sonda %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Dispositivi di raffreddamento</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Gruppo unità di raffreddamento</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Velocità nominale</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 giri/min</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Sonde di temperatura</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Sonde di corrente</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Avvio del sistema</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Stato di avvio</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Informazioni aggiuntive</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Voce %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Stringa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Handle di riferimento</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Offset di riferimento</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Dispositivo TPM</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID produttore</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>Versione TPM</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Configurabile dal firmware</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Configurabile dal software</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Configurabile dall&apos;OEM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Informazioni aggiuntive processore</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processore</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architettura</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Inventario firmware</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Formato versione</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Versione minima supportata</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Formato ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Dimensione immagine</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Aggiornabile</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Protetto da scrittura</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Componenti associati</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Componente %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>Proprietà DMI</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Versione SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Strutture</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Dimensione strutture</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Ripresa in sospeso</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pausa in sospeso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Avvio in sospeso</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Arresto in sospeso</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabilitato</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>All&apos;avvio</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>All&apos;avvio del sistema</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versione: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Gli sviluppatori di Telvo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Informazioni sul servizio</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Fai una donazione!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Questo programma è software libero: puoi ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License pubblicata dalla Free Software Foundation, versione 3.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Una traduzione della licenza GNU GPL è disponibile qui:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Collegamenti</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Sito web:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Codice sorgente:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Sviluppatori</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Traduttori</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Componenti di terze parti</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafica e immagini</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Percorso: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Cartella dei log: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>File di log: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Informazioni sulla build</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Ramo Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Compilazione</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Data di compilazione: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Ora di compilazione: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informazioni sulla versione</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Gli sviluppatori di Telvo</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>I traduttori di Telvo</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Lingue: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>Il logo del prodotto, degli sviluppatori di Telvo</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>Le altre icone dal tema di icone del desktop</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>Salva chat...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Cancella chat</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Chat Telvo</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Invia messaggio</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>L&apos;utente %1 è entrato nella chat (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>L&apos;utente %1 ha lasciato la chat (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 sta scrivendo...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>L&apos;utente %1 non ha effettuato l&apos;accesso (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>L&apos;utente %1 ha effettuato l&apos;accesso (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Nessun utente connesso (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Impossibile aprire il file in scrittura.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Il messaggio è troppo lungo. La lunghezza massima è di %n carattere.</numerusform>
            <numerusform>Il messaggio è troppo lungo. La lunghezza massima è di %n caratteri.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Salva (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Stampa (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Aggiorna (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>File HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>File HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Impossibile salvare il file: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processore</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Schede video</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Stampanti</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Opzioni risparmio energia</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applicazioni</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processi</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Schede di rete</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connessioni</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Condivisioni di rete</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>File aperti</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Variabili d&apos;ambiente</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Registri eventi</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Gruppi di utenti</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Cerca con Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Nome processo</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Indirizzo locale</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Porta locale</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Indirizzo remoto</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Porta remota</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Proprietà del processore</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Set di istruzioni</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Funzionalità di sicurezza</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Funzionalità di risparmio energia</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Funzionalità di virtualizzazione</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Altre funzionalità</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Core fisici</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Core logici</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>Cache dati L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Cache istruzioni L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Cache L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associatività</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Completamente associativa</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 vie</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Dimensione linea</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Condivisa da</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 thread</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Produttore del driver</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Cerca con Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Tipo di avvio</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>File eseguibile</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revisione firmware</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Tipo di bus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Tipo di supporto</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Stato solido</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Rotazionale</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Velocità di rotazione</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 giri/min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Dimensione cache</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Rimovibile</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Tipo di eventi</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID evento</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Controllo riuscito</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Controllo non riuscito</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Proprietario</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organizzazione</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Codice prodotto</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID prodotto</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Versione licenza</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Tipo di licenza</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Campo sconosciuto</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Cartella home</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabilitato</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Password scaduta</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>La password non scade mai</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Ultimo accesso</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>Analogico</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitale</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Nome monitor</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Nome produttore</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID monitor</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Versione EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Data di produzione</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Settimana %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Dimensione immagine</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Frequenza orizzontale</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Frequenza verticale</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Clock pixel</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Clock pixel massimo</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Tipo di segnale in ingresso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Funzionalità supportate</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Modalità video supportate</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Nome scheda</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo di interfaccia</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Velocità di connessione</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP abilitato</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Server DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>Server DHCP n. %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Indirizzo n. %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Gateway n. %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Percorso locale</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Utilizzi attuali</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Utilizzi massimi</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Illimitato</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Percorso del file</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Numero di blocchi</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Rete elettrica</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Nessuna batteria</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Fonte di alimentazione</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Stato della batteria</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Percentuale di carica</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Autonomia a piena carica</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Autonomia residua</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Data di produzione</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>ID univoco</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Capacità nominale</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Capacità a piena carica</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Usura</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Capacità attuale</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensione</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>In scarica</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Alimentazione di rete</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Batteria n. %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Condiviso</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Nome condivisione</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Numero di processi di stampa</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sessione</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Processo sconosciuto</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Processo inattivo del sistema</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrica</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Tipo di avvio</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>File eseguibile</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peggiore</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Grezzo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Dati di integrità</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Sempre superato</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Valore normale</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Avviso. Valore di pre-guasto</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Avviso. Valore anomalo</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>La capacità di riserva è sotto la soglia</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>La temperatura è fuori dall&apos;intervallo operativo</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>L&apos;affidabilità è ridotta</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Il supporto è in sola lettura</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Il dispositivo di backup della memoria volatile si è guastato</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>L&apos;area di memoria persistente non è affidabile</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Avviso critico</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Sensore di temperatura %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Riserva disponibile</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Soglia della riserva disponibile</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Percentuale utilizzata</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Dati letti</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Dati scritti</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Comandi di lettura dell&apos;host</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Comandi di scrittura dell&apos;host</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Tempo di occupazione del controller</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Cicli di accensione</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Ore di accensione</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Spegnimenti non sicuri</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Errori del supporto</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Voci del registro errori</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Tempo a temperatura di avviso</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Tempo a temperatura critica</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Attributo sconosciuto</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Gruppo di lavoro</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tempo di attività</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Versione host</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Versione client</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Versione router</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Informazioni su Telvo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architettura</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Chiave di licenza</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Data di installazione</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Scheda madre</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Thread</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processore</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 liberi)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Unità logiche</translation>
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
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Stringa della scheda</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Stringa del BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Tipo di chip</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Tipo di DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Bus %1, dispositivo %2, funzione %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Dimensione memoria</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Memoria utilizzata</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Dimensione memoria condivisa</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Memoria condivisa utilizzata</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Frequenza memoria</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Data del driver</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Versione del driver</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Fornitore del driver</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Modello del driver</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Temperatura massima</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Velocità della ventola</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 giri/min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Velocità massima della ventola</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Consumo energetico</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Ricezione delle informazioni...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Versione attuale:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Versione disponibile:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Descrizione dell&apos;aggiornamento:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Download dell&apos;aggiornamento in corso...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Aggiorna ora!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nessun aggiornamento disponibile.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Errore durante il recupero delle informazioni sull&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Installa l&apos;aggiornamento manualmente: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Verrà scaricato un aggiornamento. Al termine del download l&apos;applicazione si chiuderà automaticamente.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Tutte le sessioni connesse verranno chiuse. Non sarà possibile connettersi fino al termine dell&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Tutti i dati non salvati andranno persi.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Si è verificato un errore durante il download dell&apos;aggiornamento: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Il file scaricato è danneggiato.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Si è verificato un errore durante l&apos;installazione dell&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Download dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Ricerca di aggiornamenti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Installazione dell&apos;aggiornamento. Attendere.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>La ricerca degli aggiornamenti non è riuscita</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Non è configurata alcuna chiave pubblica per verificare gli aggiornamenti: indica nelle impostazioni la chiave pubblica del server degli aggiornamenti.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Vecchia password:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Nuova password (ripeti):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Devi inserire la vecchia password.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>La vecchia password inserita non è corretta.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>La nuova password non può essere vuota.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>Le password inserite non coincidono.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Protezione con password</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>La configurazione è protetta da password. Inserisci la password per visualizzare e modificare la configurazione.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>La password inserita non è corretta.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Personalizzato (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Una volta al giorno</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una volta alla settimana</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una volta al mese</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabile</translation>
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
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>Al riavvio</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Ogni 5 minuti</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Ogni 30 minuti</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Ogni 6 ore</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Ogni 12 ore</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Lettere e cifre</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 secondi</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 secondi</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 secondi</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 secondi</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>Accetta la connessione</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Rifiuta la connessione</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>ogni %n giorno</numerusform>
            <numerusform>ogni %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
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
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Impossibile scrivere la configurazione. Verifica di avere i permessi di scrittura necessari.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>L&apos;indirizzo del server di aggiornamento inserito non è valido.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Inserisci l&apos;indirizzo del server di aggiornamento.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>La chiave pubblica inserita non è valida.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>L&apos;indirizzo del router inserito non è corretto.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>La chiave pubblica del router inserita non è corretta.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Impossibile scrivere le impostazioni nel database protetto.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Eliminare l&apos;utente &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Impossibile eliminare l&apos;utente.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Si è verificato un errore durante l&apos;elaborazione della password.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>L&apos;archivio delle impostazioni non è disponibile.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Esporta (il file contiene i segreti dell&apos;host)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Comune</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Porta in ingresso:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Acquisizione schermo preferita:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Cerca e installa automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Cerca aggiornamenti:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Canale di aggiornamento:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Server di aggiornamento:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Chiave pubblica:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Se il server di aggiornamento non è indicato, viene usato quello predefinito. Se la chiave pubblica non è indicata, viene usata quella integrata.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Protezione delle impostazioni con password</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Password monouso</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Abilita la password monouso</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Cambia password:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Caratteri:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Numero di caratteri:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Conferma della connessione</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Richiedi conferma quando qualcuno si connette al computer</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Conferma automatica della connessione dopo:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Se non c&apos;è un utente attivo:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Impedisci la chiusura di Telvo</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Usa un router</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Chiave pubblica:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Aggiungi un nuovo utente</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Modifica utente</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Elimina utente</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Se il server di aggiornamento non è indicato, viene usato quello predefinito. Questa build non ha una chiave pubblica integrata: gli aggiornamenti vengono proposti solo se è indicata una chiave pubblica.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>Un router è necessario per connettersi a un computer senza connessione diretta (attraversamento NAT). Telvo non fornisce un router pubblico, ma puoi installarne uno tuo. Puoi scaricare il router dal &lt;a href=&quot;%1&quot;&gt;sito ufficiale&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Conferma della connessione</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>L&apos;utente %1 (%2) sta cercando di connettersi al tuo computer con una sessione di tipo %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Consentire la connessione?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>La connessione verrà accettata automaticamente tra %n secondo.</numerusform>
            <numerusform>La connessione verrà accettata automaticamente tra %n secondi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>La connessione verrà rifiutata automaticamente tra %n secondo.</numerusform>
            <numerusform>La connessione verrà rifiutata automaticamente tra %n secondi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>La registrazione dello schermo è iniziata.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>La registrazione dello schermo è terminata.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Se esci da Telvo, non sarà possibile connettersi a questo computer finché non riaccendi il computer o riavvii Telvo manualmente. Vuoi davvero uscire dall&apos;applicazione?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>Indirizzi IP:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>L&apos;archivio delle impostazioni non è disponibile.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Non connesso al servizio</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Il router è disabilitato</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Connessione al router...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Connesso al router</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Mostra chat</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Registro di sicurezza...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informazioni di sistema</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Guida online...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>Informazioni sul sistema</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>Il tuo ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>La finestra richiede i diritti di amministratore, ma non è stato possibile avviare il programma che li chiede (pkexec). Installa pkexec e riprova.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>La finestra con i diritti di amministratore si è chiusa in modo imprevisto. Riprova; se continua a succedere, i file di log dicono di più.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>La finestra richiede i diritti di amministratore, ma non è stato possibile ottenerli: nessun agente di autenticazione del desktop ha risposto, oppure il tuo account non può agire come amministratore.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Sblocca il mouse</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Blocca il mouse</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Sblocca la tastiera</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Blocca la tastiera</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Disconnetti tutti</translation>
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
        <translation>Modificare le impostazioni di Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>È necessaria l’autenticazione per modificare le impostazioni di Telvo Host</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Visualizzare il registro di sicurezza di Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>È necessaria l’autenticazione per visualizzare il registro di sicurezza di Telvo Host</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Visualizzare le informazioni di sistema di questo computer</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>È necessaria l’autenticazione per visualizzare le informazioni di sistema di questo computer</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Installare un aggiornamento di Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>È necessaria l’autenticazione per installare un aggiornamento di Telvo Host</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Mostra l’identificativo e la password dell’host e chiede conferma prima che le console si connettano</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Registro di sicurezza</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Eventi:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Disconnessione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Informazioni di sistema</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Proprietà utente</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Password (ripeti):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Disabilita l&apos;account utente</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Tipi di sessione consentiti:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Fai doppio clic per modificare</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Il nome utente non può essere vuoto e può contenere solo lettere, cifre e i caratteri _, -, ., @. Non può essere composto solo da cifre.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>Il nome utente inserito esiste già.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Le password inserite non coincidono.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>La password non può superare %n carattere.</numerusform>
            <numerusform>La password non può superare %n caratteri.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>La password non può avere meno di %n carattere.</numerusform>
            <numerusform>La password non può avere meno di %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>La password inserita non soddisfa i requisiti di sicurezza!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>La password deve contenere lettere minuscole e maiuscole e cifre, e avere almeno %n carattere.</numerusform>
            <numerusform>La password deve contenere lettere minuscole e maiuscole e cifre, e avere almeno %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Vuoi inserire una password diversa?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Errore interno sconosciuto durante la creazione o la modifica di un utente.</translation>
    </message>
</context>
</TS>
