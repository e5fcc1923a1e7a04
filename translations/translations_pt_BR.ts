<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>O armazenamento das configurações não está disponível.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Iniciar o aplicativo oculto.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Exportar os parâmetros para um arquivo.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Importar os parâmetros de um arquivo.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>Não exibir mensagens durante a importação e a exportação.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Abrir a janela de configurações.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Abrir o log de segurança.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Instalar uma atualização com privilégios de administrador.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Canal de atualização.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Idioma da interface.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation>O arquivo de configurações de origem não existe.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Não foi possível abrir o arquivo de origem.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Não foi possível ler o arquivo de origem: o arquivo está danificado ou tem um formato desconhecido.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Não foi possível gravar o banco de dados seguro.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Não foi possível gravar as configurações do sistema.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>A configuração foi importada com sucesso.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Estas entradas não eram válidas e não foram alteradas: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Não foi possível ler o banco de dados seguro.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Não foi possível abrir o arquivo de destino.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Não foi possível gravar o arquivo de destino.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>A configuração foi exportada com sucesso.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>O arquivo contém os segredos do host: os verificadores de senha dos usuários, a chave semente e o hash da senha das configurações. Guarde-o onde só você possa lê-lo.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>As configurações existentes serão substituídas. Continuar?</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvar tudo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sim para todos</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Não para todos</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Valor nominal</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Endereço inicial</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Endereço final</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Data de lançamento</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Tamanho da ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisão</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revisão do firmware</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Características</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Placa-mãe</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Placa %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Etiqueta de patrimônio</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Posição no gabinete</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Placa hospedeira</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Requer placa filha</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Removível</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Substituível</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Troca a quente</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Gabinete</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Gabinete %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Trava presente</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Número SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Estado na inicialização</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Estado da fonte de alimentação</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Estado térmico</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Status de segurança</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Cabos de energia</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Processadores</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Processador %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Família</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Designação do soquete</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Soquete</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Tipo de soquete</translation>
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
        <translation>Tensão</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Clock externo</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Velocidade máxima</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Velocidade atual</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Número de núcleos</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Núcleos ativados</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Número de threads</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Threads ativados</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Número da peça</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Compatível com 64 bits</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Vários núcleos</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Thread de hardware</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Proteção de execução</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Virtualização aprimorada</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Controle de energia/desempenho</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Cache L%1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Tamanho instalado</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Tamanho máximo</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Modo de operação</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Tipo de SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Tipos de SRAM suportados</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Tipo de correção de erros</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associatividade</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Em soquete</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Conectores de porta</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Porta %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Tipo de porta</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Designação interna</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Tipo de conector interno</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Designação externa</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Tipo de conector externo</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Slots do sistema</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Designação</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Largura do barramento de dados</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Uso atual</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Endereço do barramento</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Fornece 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Fornece 3,3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartilhado</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Sinal PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Hot plug</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Sinal SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurcação</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Dispositivos integrados</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Dispositivo %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Instância do tipo</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Strings OEM</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>String %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Opções de configuração</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opção %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Matrizes de memória</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Matriz %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Correção de erros</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Capacidade máxima</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Número de dispositivos</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Módulos de memória</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Detalhe do tipo</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Formato</translation>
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
        <translation>Velocidade configurada</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Largura total</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Largura de dados</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Tensão mínima</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Tensão máxima</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Tensão configurada</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Tamanho não volátil</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Tamanho volátil</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Tamanho do cache</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Tamanho lógico</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Erros de memória</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Registro %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granularidade</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Síndrome do fabricante</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Endereço da matriz de memória</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Endereço do dispositivo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Endereços das matrizes de memória</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Intervalo %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Largura da partição</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Endereços dos módulos de memória</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Posição da linha na partição</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Posição de intercalação</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Profundidade dos dados intercalados</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Sondas de tensão</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sonda %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Dispositivos de refrigeração</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Grupo de unidades de refrigeração</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Velocidade nominal</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Sondas de temperatura</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Sondas de corrente</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Inicialização do sistema</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Status da inicialização</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Informações adicionais</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Entrada %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>String</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Handle referenciado</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Deslocamento referenciado</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Dispositivo TPM</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID do fabricante</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>Versão do TPM</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Configurável pelo firmware</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Configurável por software</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Configurável pelo OEM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Informações adicionais do processador</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processador</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitetura</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Inventário de firmware</translation>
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
        <translation>Formato da versão</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Versão mínima suportada</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Formato do ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Atualizável</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Protegido contra gravação</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Componentes associados</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Componente %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>Propriedades DMI</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Versão do SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Estruturas</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Tamanho das estruturas</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Continuação pendente</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pausa pendente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Início pendente</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Parada pendente</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Na inicialização</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Na partida do sistema</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versão: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Os desenvolvedores do Telvo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Informações do serviço</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Doar!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Este programa é software livre: você pode redistribuí-lo e/ou modificá-lo nos termos da Licença Pública Geral GNU publicada pela Free Software Foundation, versão 3.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Você também pode obter uma tradução da licença GNU GPL aqui:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Página inicial:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Código-fonte:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Desenvolvedores</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Tradutores</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Componentes de terceiros</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Gráficos e imagens</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Caminho: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Pasta de logs: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Arquivo de log: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Informações da compilação</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Branch do Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit do Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Compilação</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Data da compilação: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Hora da compilação: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informações da versão</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Os desenvolvedores do Telvo</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Os tradutores do Telvo</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Idiomas: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>O logotipo do produto, pelos desenvolvedores do Telvo</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>Os demais ícones, do tema de ícones da área de trabalho</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>Salvar chat...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Limpar chat</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Chat do Telvo</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Enviar mensagem</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>O usuário %1 entrou no chat (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>O usuário %1 saiu do chat (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 está digitando...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>O usuário %1 não está conectado (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>O usuário %1 está conectado (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Não há usuários conectados (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Não foi possível abrir o arquivo para gravação.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>A mensagem é longa demais. O tamanho máximo é de %n caractere.</numerusform>
            <numerusform>A mensagem é longa demais. O tamanho máximo é de %n caracteres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Salvar (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Imprimir (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Atualizar (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>Arquivo HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Arquivo HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Não foi possível salvar o arquivo: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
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
        <translation>Rede</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operacional</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processador</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Adaptadores de vídeo</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitores</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Impressoras</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Opções de energia</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Drivers</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processos</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenças</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Adaptadores de rede</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Rotas</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Compartilhamentos de rede</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Arquivos abertos</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Variáveis de ambiente</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Logs de eventos</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Grupos de usuários</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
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
        <translation>Versão</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Pesquisar no Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Nome do processo</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Endereço local</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Porta local</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Endereço remoto</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Porta remota</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Propriedades do processador</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Conjunto de instruções</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Recursos de segurança</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Recursos de gerenciamento de energia</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Recursos de virtualização</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Outros recursos</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Encapsulamentos</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Núcleos físicos</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Núcleos lógicos</translation>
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
        <translation>Cache de dados L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Cache de instruções L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Cache L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associatividade</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Totalmente associativo</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 vias</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Tamanho da linha</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Conjuntos</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Compartilhado por</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 threads</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Fabricante do driver</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID do dispositivo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Pesquisar no Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Nome de exibição</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Tipo de inicialização</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Arquivo executável</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revisão do firmware</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Tipo de barramento</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Tipo de mídia</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Estado sólido</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Rotativo</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Velocidade de rotação</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Tamanho do cache</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Removível</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primeiro</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Tipo de eventos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID do evento</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Auditoria bem-sucedida</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Falha na auditoria</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Proprietário</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organização</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Chave do produto</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID do produto</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Versão da licença</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Tipo de licença</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Campo desconhecido</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Pasta pessoal</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Senha expirada</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>A senha nunca expira</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Último logon</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Nome do monitor</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Nome do fabricante</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID do monitor</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Versão do EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Data de fabricação</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Semana %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Tamanho da diagonal</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Frequência horizontal</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Frequência vertical</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Clock de pixel</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Clock de pixel máximo</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Tipo de sinal de entrada</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Recursos suportados</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Modos de vídeo suportados</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Nome do adaptador</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo de interface</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Velocidade da conexão</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP ativado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Servidor DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>Servidor DHCP nº %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Endereço nº %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Gateway nº %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Caminho local</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Usos atuais</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Usos máximos</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Ilimitado</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Caminho do arquivo</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Número de bloqueios</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Rede elétrica</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Sem bateria</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Fonte de energia</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Status da bateria</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Porcentagem da bateria</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Duração com carga completa</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Duração restante da bateria</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Data de fabricação</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>ID exclusivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Capacidade de projeto</translation>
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
        <translation>Capacidade com carga completa</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Desgaste</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Capacidade atual</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensão</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Descarregando</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Ligado à tomada</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Bateria nº %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Compartilhado</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Nome do compartilhamento</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Número de trabalhos</translation>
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
        <translation>Memória</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID da sessão</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Processo desconhecido</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Processo ocioso do sistema</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrica</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>Nome de exibição</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Tipo de inicialização</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Arquivo executável</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pior</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Dados de integridade</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Sempre aprovado</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Valor normal</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Aviso. Valor de pré-falha</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Aviso. Valor anormal</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>A capacidade reserva está abaixo do limite</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>A temperatura está fora da faixa de operação</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>A confiabilidade está degradada</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>A mídia está no modo somente leitura</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>O dispositivo de backup da memória volátil falhou</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>A região de memória persistente não é confiável</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Aviso crítico</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Sensor de temperatura %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Reserva disponível</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Limite da reserva disponível</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Porcentagem usada</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Dados lidos</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Dados gravados</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Comandos de leitura do host</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Comandos de gravação do host</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Tempo ocupado do controlador</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Ciclos de energia</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Tempo ligado</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Desligamentos inseguros</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Erros de mídia</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Entradas do log de erros</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Tempo em temperatura de aviso</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Tempo em temperatura crítica</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Atributo desconhecido</translation>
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
        <translation>Domínio</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Grupo de trabalho</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tempo de atividade</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Versão do host</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Versão do cliente</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Versão do roteador</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Informações do Telvo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitetura</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Chave de licença</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Data de instalação</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operacional</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Placa-mãe</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Encapsulamentos</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Núcleos</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 livres)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Unidades lógicas</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>String do adaptador</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>String do BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Tipo de chip</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Tipo de DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Barramento %1, dispositivo %2, função %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Tamanho da memória</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Memória usada</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Tamanho da memória compartilhada</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Memória compartilhada usada</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Frequência da memória</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Data do driver</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Versão do driver</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Fornecedor do driver</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Modelo do driver</translation>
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
        <translation>Temperatura máxima</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Velocidade do ventilador</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Velocidade máxima do ventilador</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Consumo de energia</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Recebendo informações...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Versão atual:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Versão disponível:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Descrição da atualização:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Baixando a atualização...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Atualizar agora!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nenhuma atualização disponível.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Erro ao obter as informações de atualização.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Instale a atualização você mesmo: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Uma atualização será baixada. Ao terminar o download, o aplicativo será fechado automaticamente.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Todas as sessões conectadas serão encerradas. Não será possível conectar até que a atualização termine.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Todos os dados não salvos serão perdidos.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuar?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Ocorreu um erro ao baixar a atualização: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>O arquivo baixado está danificado.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Ocorreu um erro ao instalar a atualização.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Baixando a atualização</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Procurando atualizações</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Instalando a atualização. Aguarde.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>A verificação de atualizações falhou</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Nenhuma chave pública para verificar as atualizações está configurada: informe a chave pública do servidor de atualizações nas configurações.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Senha antiga:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nova senha:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Nova senha (repetir):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Você precisa digitar sua senha antiga.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>A senha antiga digitada está incorreta.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>A nova senha não pode ficar vazia.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>A senha não pode ficar vazia.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>As senhas digitadas não coincidem.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Proteção por senha</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>A configuração está protegida por senha. Digite a senha para ver e alterar a configuração.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>A senha digitada está incorreta.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Personalizado (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Uma vez por dia</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Uma vez por semana</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Uma vez por mês</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estável</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>Ao reiniciar</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>A cada 5 minutos</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>A cada 30 minutos</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>A cada hora</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>A cada 6 horas</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>A cada 12 horas</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Letras e dígitos</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 segundos</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 segundos</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 segundos</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 segundos</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>Aceitar a conexão</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Rejeitar a conexão</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>a cada %n dia</numerusform>
            <numerusform>a cada %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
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
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Não foi possível gravar a configuração. Verifique se você tem permissão de gravação suficiente.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>O endereço do servidor de atualização digitado é inválido.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Digite o endereço do servidor de atualização.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>A chave pública digitada é inválida.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>O endereço do roteador digitado está incorreto.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>A chave pública do roteador digitada está incorreta.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Não foi possível gravar as configurações no banco de dados seguro.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja excluir o usuário &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Não foi possível excluir o usuário.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Ocorreu um erro ao processar a senha.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>O armazenamento das configurações não está disponível.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>Arquivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Exportar (o arquivo contém os segredos do host)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Roteador</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Comum</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Porta de entrada:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Captura de tela preferida:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Procurar e instalar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Procurar atualizações:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Canal de atualização:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Servidor de atualização:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Chave pública:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Se o servidor de atualização não for informado, será usado o padrão. Se a chave pública não for informada, será usada a integrada.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Proteção das configurações por senha</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Senha de uso único</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Ativar a senha de uso único</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Alterar a senha:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Caracteres:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Número de caracteres:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Confirmação de conexão</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Pedir confirmação quando alguém se conectar ao computador</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Confirmar a conexão automaticamente após:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Se não houver usuário ativo:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Impedir o encerramento do Telvo</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Usar um roteador</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Chave pública:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Adicionar novo usuário</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Editar usuário</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Excluir usuário</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Se o servidor de atualização não for informado, será usado o padrão. Esta compilação não tem chave pública integrada: as atualizações só são oferecidas quando uma chave pública é informada.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>É necessário um roteador para se conectar a um computador sem conexão direta (contornar NAT). O Telvo não oferece um roteador público, mas você pode instalar o seu. Você pode baixar o roteador no &lt;a href=&quot;%1&quot;&gt;site oficial&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Confirmação de conexão</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>O usuário %1 (%2) está tentando se conectar ao seu computador com uma sessão do tipo %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Permitir a conexão?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>A conexão será aceita automaticamente em %n segundo.</numerusform>
            <numerusform>A conexão será aceita automaticamente em %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>A conexão será rejeitada automaticamente em %n segundo.</numerusform>
            <numerusform>A conexão será rejeitada automaticamente em %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>A gravação da tela foi iniciada.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>A gravação da tela foi interrompida.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Se você sair do Telvo, não será possível conectar a este computador até que você ligue o computador ou inicie o Telvo novamente manualmente. Deseja realmente sair do aplicativo?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>Endereços IP:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>O armazenamento das configurações não está disponível.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Não conectado ao serviço</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>O roteador está desativado</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Conectando ao roteador...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Conectado ao roteador</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Erro de conexão</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Mostrar chat</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Log de segurança...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Ajuda on-line...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>Sobre o sistema</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>Seu ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>A janela precisa de permissões de administrador, mas o programa que as solicita (pkexec) não pôde ser iniciado. Instale o pkexec e tente novamente.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>A janela com direitos de administrador foi encerrada inesperadamente. Tente novamente; se continuar acontecendo, os arquivos de log dão mais detalhes.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>A janela precisa de permissões de administrador, mas não foi possível obtê-las: nenhum agente de autenticação da área de trabalho respondeu, ou sua conta não pode agir como administrador.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Desbloquear o mouse</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Bloquear o mouse</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Desbloquear o teclado</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Bloquear o teclado</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Desconectar todos</translation>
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
        <translation>Alterar as configurações do Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>É necessária autenticação para alterar as configurações do Telvo Host</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Ver o registro de segurança do Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>É necessária autenticação para ver o registro de segurança do Telvo Host</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Ver as informações do sistema deste computador</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>É necessária autenticação para ver as informações do sistema deste computador</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Instalar uma atualização do Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>É necessária autenticação para instalar uma atualização do Telvo Host</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Mostra o identificador e a senha do host e pergunta antes que os consoles se conectem</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Log de segurança</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Eventos:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Desconexão</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Informações do sistema</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Propriedades do usuário</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Senha (repetir):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Desativar a conta de usuário</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Tipos de sessão permitidos:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Clique duas vezes para alterar</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>O nome de usuário não pode ficar vazio e só pode conter letras, números e os caracteres _, -, ., @. Não pode ser formado apenas por dígitos.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>O nome de usuário digitado já existe.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>As senhas digitadas não coincidem.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>A senha não pode ter mais de %n caractere.</numerusform>
            <numerusform>A senha não pode ter mais de %n caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>A senha não pode ter menos de %n caractere.</numerusform>
            <numerusform>A senha não pode ter menos de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>A senha digitada não atende aos requisitos de segurança!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>A senha deve conter letras minúsculas e maiúsculas e números, e ter pelo menos %n caractere.</numerusform>
            <numerusform>A senha deve conter letras minúsculas e maiúsculas e números, e ter pelo menos %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Deseja digitar outra senha?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Erro interno desconhecido ao criar ou modificar um usuário.</translation>
    </message>
</context>
</TS>
