<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>El almacenamiento de la configuración no está disponible.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Iniciar la aplicación oculta.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Exportar la configuración a un archivo.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Importar la configuración desde un archivo.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>No mostrar mensajes durante la importación y la exportación.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Abrir el cuadro de diálogo de configuración.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Abrir el registro de seguridad.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Instalar una actualización con permisos de administrador.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Canal de actualización.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Idioma de la interfaz.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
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
        <translation>El archivo de configuración de origen no existe.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>No se puede abrir el archivo de origen.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>No se puede leer el archivo de origen: el archivo está dañado o tiene un formato desconocido.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>No se puede escribir la base de datos segura.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>No se puede escribir la configuración del sistema.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>La configuración se importó correctamente.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Estas entradas no eran válidas y se dejaron sin cambios: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>No se puede leer la base de datos segura.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>No se puede abrir el archivo de destino.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>No se puede escribir el archivo de destino.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>La configuración se exportó correctamente.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>El archivo contiene los secretos del host: los verificadores de contraseña de los usuarios, la clave semilla y el hash de la contraseña de configuración. Guárdelo donde solo usted pueda leerlo.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>La configuración existente se sobrescribirá. ¿Continuar?</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>No a todo</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Sí</translation>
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
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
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
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Dirección inicial</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Dirección final</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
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
        <translation>Versión</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Fecha de publicación</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Tamaño de la ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revisión del firmware</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Características</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Placa base</translation>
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
        <translation>Producto</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Etiqueta de inventario</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Ubicación en el chasis</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Placa anfitriona</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Requiere placa hija</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Extraíble</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Reemplazable</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Intercambiable en caliente</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Chasis</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Chasis %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Cerradura presente</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Número SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Estado al arrancar</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Estado de la fuente de alimentación</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Estado térmico</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Estado de seguridad</translation>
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
        <translation>Cables de alimentación</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Procesadores</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Procesador %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Designación del zócalo</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Zócalo</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Tipo de zócalo</translation>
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
        <translation>Voltaje</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Reloj externo</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Velocidad actual</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Número de núcleos</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Núcleos habilitados</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Número de hilos</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Hilos habilitados</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Número de pieza</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Compatible con 64 bits</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Multinúcleo</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Hilo de hardware</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Protección de ejecución</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Virtualización mejorada</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Control de energía y rendimiento</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cachés</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Caché L%1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Tamaño instalado</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Tamaño máximo</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Modo de funcionamiento</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Tipo de SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Tipos de SRAM admitidos</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Tipo de corrección de errores</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asociatividad</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>En zócalo</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Conectores de puerto</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Puerto %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Tipo de puerto</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Designación interna</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Tipo de conector interno</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Designación externa</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Tipo de conector externo</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Ranuras del sistema</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Ranura %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Ancho del bus de datos</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Uso actual</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Dirección de bus</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Proporciona 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Proporciona 3,3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartido</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Señal PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Conexión en caliente</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Señal SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurcación</translation>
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
        <translation>Instancia del tipo</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Cadenas OEM</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Cadena %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Opciones de configuración</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opción %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Matrices de memoria</translation>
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
        <translation>Corrección de errores</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Capacidad máxima</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Número de dispositivos</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Módulos de memoria</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Detalle del tipo</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Factor de forma</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Tecnología</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Velocidad configurada</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Ancho total</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Ancho de datos</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Voltaje mínimo</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Voltaje máximo</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Voltaje configurado</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Tamaño no volátil</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Tamaño volátil</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Tamaño de la caché</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Tamaño lógico</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Errores de memoria</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Registro %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granularidad</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Síndrome del fabricante</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Dirección de la matriz de memoria</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Dirección del dispositivo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Direcciones de matrices de memoria</translation>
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
        <translation>Ancho de partición</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Direcciones de módulos de memoria</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Posición de fila en la partición</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Posición de intercalado</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Profundidad de datos intercalados</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Sondas de voltaje</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sonda %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Dispositivos de refrigeración</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Grupo de unidades de refrigeración</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Velocidad nominal</translation>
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
        <translation>Sondas de corriente</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Arranque del sistema</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Estado de arranque</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Información adicional</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Entrada %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Cadena</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Identificador referenciado</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Desplazamiento referenciado</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Dispositivo TPM</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID del fabricante</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>Versión de TPM</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Configurable por firmware</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Configurable por software</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Configurable por el OEM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Información adicional del procesador</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesador</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Inventario de firmware</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Formato de versión</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Versión mínima admitida</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Formato del ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Actualizable</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Protegido contra escritura</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Componentes asociados</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Componente %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>Propiedades DMI</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Versión de SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Estructuras</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Tamaño de las estructuras</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Reanudación pendiente</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pausa pendiente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Inicio pendiente</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Detención pendiente</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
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
        <translation>Deshabilitado</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Al arrancar</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Al iniciar el sistema</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versión: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Los desarrolladores de Telvo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Información del servicio</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>¡Donar!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Este programa es software libre: puede redistribuirlo y/o modificarlo según los términos de la Licencia Pública General de GNU publicada por la Free Software Foundation, versión 3.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>También puede obtener una traducción de la licencia GNU GPL aquí:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Página principal:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Código fuente:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Desarrolladores</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Traductores</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Componentes de terceros</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Gráficos e imágenes</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Ruta: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Directorio de registros: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Archivo de registro: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Información de compilación</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Rama de Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit de Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Fecha de compilación: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Hora de compilación: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Información de versión</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Los desarrolladores de Telvo</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Los traductores de Telvo</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Idiomas: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>El logotipo del producto, de los desarrolladores de Telvo</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>Los demás iconos, del tema de iconos del escritorio</translation>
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
        <translation>Guardar chat...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Borrar chat</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Chat de Telvo</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Enviar mensaje</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>El usuario %1 se ha unido al chat (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>El usuario %1 ha salido del chat (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 está escribiendo...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>El usuario %1 no ha iniciado sesión (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>El usuario %1 ha iniciado sesión (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>No hay usuarios conectados (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>No se pudo abrir el archivo para escribir.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>No se puede escribir el archivo.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>El mensaje es demasiado largo. La longitud máxima es de %n carácter.</numerusform>
            <numerusform>El mensaje es demasiado largo. La longitud máxima es de %n caracteres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Guardar (Ctrl+S)</translation>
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
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Actualizar (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>Archivo HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Archivo HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>No se pudo guardar el archivo: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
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
        <translation>Red</translation>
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
        <translation>Procesador</translation>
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
        <translation>Impresoras</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Opciones de energía</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Controladores</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Procesos</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Adaptadores de red</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Recursos compartidos de red</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Archivos abiertos</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Variables de entorno</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Registros de eventos</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Grupos de usuarios</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Buscar en Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Nombre del proceso</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Dirección local</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Puerto local</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Dirección remota</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Puerto remoto</translation>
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
        <translation>Propiedades del procesador</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cachés</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Conjunto de instrucciones</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Funciones de seguridad</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Funciones de administración de energía</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Funciones de virtualización</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Otras funciones</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Encapsulados</translation>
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
        <translation>Caché de datos L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Caché de instrucciones L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Caché L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asociatividad</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Totalmente asociativa</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 vías</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Tamaño de línea</translation>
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
        <translation>Compartida por</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 hilos</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Fabricante del controlador</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Buscar en Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Tipo de inicio</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Archivo ejecutable</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revisión del firmware</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Tipo de bus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Tipo de medio</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Estado sólido</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Giratorio</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Velocidad de rotación</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Tamaño de la caché</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Extraíble</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Nombre</translation>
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
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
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
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID del evento</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Auditoría correcta</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Error de auditoría</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organización</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Clave de producto</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID de producto</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Versión de la licencia</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Tipo de licencia</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Campo desconocido</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deshabilitado</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Contraseña caducada</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>La contraseña nunca caduca</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Último inicio de sesión</translation>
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
        <translation>Analógica</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Nombre del monitor</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Nombre del fabricante</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID del monitor</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Versión de EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Semana %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Tamaño diagonal</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Frecuencia horizontal</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Frecuencia vertical</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Reloj de píxeles</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Reloj de píxeles máximo</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Tipo de señal de entrada</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Funciones admitidas</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Modos de vídeo admitidos</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Nombre del adaptador</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Velocidad de conexión</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP habilitado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Servidor DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>Servidor DHCP n.º %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Dirección n.º %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Puerta de enlace n.º %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Ruta local</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Usos actuales</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Usos máximos</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Sin límite</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Ruta del archivo</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Número de bloqueos</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Corriente alterna</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Sin batería</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Fuente de energía</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Estado de la batería</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Porcentaje de carga de la batería</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Duración con carga completa</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Duración restante de la batería</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>ID único</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Capacidad de diseño</translation>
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
        <translation>Capacidad con carga completa</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Desgaste</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Capacidad actual</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Voltaje</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Conectado a la corriente</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Batería n.º %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartido</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Nombre del recurso compartido</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Número de trabajos</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>ID de sesión</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Proceso desconocido</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Proceso inactivo del sistema</translation>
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
        <translation>Puerta de enlace</translation>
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
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Tipo de inicio</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Archivo ejecutable</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nombre</translation>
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
        <translation>Peor</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Sin procesar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Datos de estado</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>Correcto. Siempre superado</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>Correcto. Valor normal</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Advertencia. Valor previo a fallo</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Advertencia. Valor anormal</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>La capacidad de reserva está por debajo del umbral</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>La temperatura está fuera del rango de funcionamiento</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>La fiabilidad está degradada</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>El medio está en modo de solo lectura</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Falló el dispositivo de respaldo de la memoria volátil</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>La región de memoria persistente no es fiable</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Advertencia crítica</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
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
        <translation>Reserva disponible</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Umbral de reserva disponible</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Porcentaje usado</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Datos leídos</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Datos escritos</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Comandos de lectura del host</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Comandos de escritura del host</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Tiempo de ocupación del controlador</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Ciclos de encendido</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Tiempo encendido</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Apagados inseguros</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Errores del medio</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Entradas del registro de errores</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Tiempo con temperatura de advertencia</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Tiempo con temperatura crítica</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Atributo desconocido</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Grupo de trabajo</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tiempo de actividad</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Versión del host</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Versión del cliente</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Versión del router</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Información de Telvo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Clave de licencia</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Fecha de instalación</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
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
        <translation>Placa base</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Encapsulados</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Núcleos</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Hilos</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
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
        <translation>Memoria</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 libres)</translation>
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
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Cadena del adaptador</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Cadena del BIOS</translation>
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
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Bus %1, dispositivo %2, función %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Tamaño de memoria</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Memoria usada</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Tamaño de memoria compartida</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Memoria compartida usada</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Frecuencia de memoria</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Fecha del controlador</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Versión del controlador</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Proveedor del controlador</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Modelo del controlador</translation>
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
        <translation>Velocidad del ventilador</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Velocidad máxima del ventilador</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Consumo de energía</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Recibiendo información...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Versión actual:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Versión disponible:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Descripción de la actualización:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Descargando la actualización...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>¡Actualizar ahora!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>No hay actualizaciones disponibles.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Error al obtener la información de actualización.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Instale la actualización usted mismo: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Se descargará una actualización. Cuando termine la descarga, la aplicación se cerrará automáticamente.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Se cerrarán todas las sesiones conectadas. No podrá establecer una conexión hasta que termine la actualización.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Se perderán todos los datos no guardados.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>¿Continuar?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Se produjo un error al descargar la actualización: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>El archivo descargado está dañado.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Se produjo un error al instalar la actualización.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Descargando la actualización</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Instalando la actualización. Espere, por favor.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>La búsqueda de actualizaciones ha fallado</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>No hay ninguna clave pública configurada para verificar las actualizaciones: indique la clave pública del servidor de actualizaciones en la configuración.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Contraseña anterior:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Contraseña nueva:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Contraseña nueva (repetir):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Debe introducir su contraseña anterior.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>La contraseña anterior introducida es incorrecta.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>La contraseña nueva no puede estar vacía.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>Las contraseñas introducidas no coinciden.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Protección con contraseña</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>La configuración está protegida con contraseña. Introduzca la contraseña para ver y cambiar la configuración.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>La contraseña introducida es incorrecta.</translation>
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
        <translation>Una vez al día</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una vez a la semana</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una vez al mes</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estable</translation>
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
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>Al reiniciar</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Cada 5 minutos</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Cada 30 minutos</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Cada 6 horas</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Cada 12 horas</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Letras y dígitos</translation>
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
        <translation>Aceptar la conexión</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Rechazar la conexión</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>cada %n día</numerusform>
            <numerusform>cada %n días</numerusform>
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
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>No se puede escribir la configuración. Asegúrese de tener permisos de escritura suficientes.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>La dirección del servidor de actualizaciones introducida no es válida.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Introduzca la dirección del servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>La clave pública introducida no es válida.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>La dirección del router introducida es incorrecta.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>La clave pública del router introducida es incorrecta.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>No se pudo escribir la configuración en la base de datos segura.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>¿Seguro que desea eliminar el usuario «%1»?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>No se pudo eliminar el usuario.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Se produjo un error al procesar la contraseña.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>El almacenamiento de la configuración no está disponible.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Exportar (el archivo contiene los secretos del host)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Común</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Puerto de entrada:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Captura de pantalla preferida:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Buscar e instalar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Buscar actualizaciones:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Canal de actualización:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Servidor de actualizaciones:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Clave pública:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Si no se indica el servidor de actualizaciones, se usa el predeterminado. Si no se indica la clave pública, se usa la integrada.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Protección de la configuración con contraseña</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Contraseña de un solo uso</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Habilitar la contraseña de un solo uso</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Cambiar la contraseña:</translation>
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
        <translation>Confirmación de conexión</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Pedir confirmación cuando alguien se conecte al equipo</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Confirmación automática de la conexión tras:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>Si no hay ningún usuario activo:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Impedir el cierre de Telvo</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Usar un router</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Clave pública:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Añadir usuario</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Editar usuario</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Eliminar usuario</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Si no se indica el servidor de actualizaciones, se usa el predeterminado. Esta compilación no tiene clave pública integrada: las actualizaciones solo se ofrecen si se indica una clave pública.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>Se necesita un enrutador para conectarse a un equipo sin conexión directa (atravesar NAT). Telvo no ofrece un enrutador público, pero puede instalar el suyo propio. Puede descargar el enrutador desde el &lt;a href=&quot;%1&quot;&gt;sitio web oficial&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Confirmación de conexión</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>El usuario %1 (%2) intenta conectarse a su equipo con una sesión de tipo %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>¿Permitir la conexión?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>La conexión se aceptará automáticamente en %n segundo.</numerusform>
            <numerusform>La conexión se aceptará automáticamente en %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>La conexión se rechazará automáticamente en %n segundo.</numerusform>
            <numerusform>La conexión se rechazará automáticamente en %n segundos.</numerusform>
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
        <translation>Se ha iniciado la grabación de la pantalla.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>Se ha detenido la grabación de la pantalla.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Si sale de Telvo, no será posible conectarse a este equipo hasta que vuelva a encender el equipo o a iniciar Telvo manualmente. ¿Seguro que desea salir de la aplicación?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>Direcciones IP:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>El almacenamiento de la configuración no está disponible.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Sin conexión con el servicio</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>El router está deshabilitado</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Conectando con el router...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Conectado al router</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Mostrar chat</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Registro de seguridad...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Ayuda en línea...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>Acerca del sistema</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>Su ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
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
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>La ventana necesita permisos de administrador, pero no se pudo iniciar el programa que los solicita (pkexec). Instale pkexec e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>La ventana con derechos de administrador se cerró de forma inesperada. Inténtelo de nuevo; si vuelve a ocurrir, los archivos de registro dan más detalles.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>La ventana necesita permisos de administrador, pero no se pudieron obtener: no respondió ningún agente de autenticación del escritorio o su cuenta no puede actuar como administrador.</translation>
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
        <translation>Desbloquear el ratón</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Bloquear el ratón</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Desbloquear el teclado</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Bloquear el teclado</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Desconectar todo</translation>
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
        <translation>Cambiar la configuración de Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Se requiere autenticación para cambiar la configuración de Telvo Host</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Ver el registro de seguridad de Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>Se requiere autenticación para ver el registro de seguridad de Telvo Host</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Ver la información del sistema de este equipo</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>Se requiere autenticación para ver la información del sistema de este equipo</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Instalar una actualización de Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>Se requiere autenticación para instalar una actualización de Telvo Host</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Muestra el identificador y la contraseña del equipo y pregunta antes de que se conecten las consolas</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Registro de seguridad</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Eventos:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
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
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Desconexión</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Propiedades del usuario</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Contraseña (repetir):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Deshabilitar la cuenta de usuario</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Tipos de sesión permitidos:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Haga doble clic para cambiar</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>El nombre de usuario no puede estar vacío y solo puede contener letras, números y los caracteres _, -, ., @. No puede estar formado solo por dígitos.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>El nombre de usuario introducido ya existe.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Las contraseñas introducidas no coinciden.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>La contraseña no puede tener más de %n carácter.</numerusform>
            <numerusform>La contraseña no puede tener más de %n caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>La contraseña no puede tener menos de %n carácter.</numerusform>
            <numerusform>La contraseña no puede tener menos de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>¡La contraseña introducida no cumple los requisitos de seguridad!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>La contraseña debe contener minúsculas, mayúsculas y números, y tener al menos %n carácter.</numerusform>
            <numerusform>La contraseña debe contener minúsculas, mayúsculas y números, y tener al menos %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>¿Desea introducir otra contraseña?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Error interno desconocido al crear o modificar un usuario.</translation>
    </message>
</context>
</TS>
