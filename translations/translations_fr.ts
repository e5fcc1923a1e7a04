<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Formatter</name>
    <message>
        <source>B</source>
        <translation>o</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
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
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Le stockage des paramètres n’est pas disponible.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>Lancer l’application masquée.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>Exporter les paramètres dans un fichier.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>Importer les paramètres depuis un fichier.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>N’afficher aucun message pendant l’importation et l’exportation.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>Ouvrir la boîte de dialogue des paramètres.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>Ouvrir le journal de sécurité.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>Installer une mise à jour avec les droits d’administrateur.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>Canal de mise à jour.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>Langue de l’interface.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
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
        <translation>Le fichier de paramètres source n’existe pas.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>Impossible d’ouvrir le fichier source.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>Impossible de lire le fichier source : le fichier est endommagé ou son format est inconnu.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>Impossible d’écrire la base de données sécurisée.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>Impossible d’écrire les paramètres système.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>La configuration a été importée avec succès.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>Ces entrées n’étaient pas valides et n’ont pas été modifiées : %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>Impossible de lire la base de données sécurisée.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>Impossible d’ouvrir le fichier cible.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>Impossible d’écrire le fichier cible.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>La configuration a été exportée avec succès.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>Le fichier contient les secrets de l’hôte : les vérificateurs de mot de passe des utilisateurs, la clé de départ et l’empreinte du mot de passe des paramètres. Conservez-le là où vous seul pouvez le lire.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>Les paramètres existants seront écrasés. Continuer ?</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorer les modifications</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Non pour tout</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>Description</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Valeur nominale</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Valeur maximale</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Valeur minimale</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Adresse de début</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Adresse de fin</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Date de publication</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Taille de la ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Révision du micrologiciel</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Caractéristiques</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Carte mère</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Carte %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Numéro d’inventaire</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Emplacement dans le châssis</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Carte hôte</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Nécessite une carte fille</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Amovible</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Remplaçable</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Remplaçable à chaud</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Châssis</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Châssis %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Verrou présent</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Numéro SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>État au démarrage</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>État de l’alimentation</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>État thermique</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>État de sécurité</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Cordons d’alimentation</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Processeurs</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Processeur %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Désignation du socket</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Type de socket</translation>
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
        <translation>Tension</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Horloge externe</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Vitesse maximale</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Vitesse actuelle</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Nombre de cœurs</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Cœurs activés</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Nombre de threads</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Threads activés</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Compatible 64 bits</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Multicœur</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Thread matériel</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Protection d’exécution</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Virtualisation améliorée</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Contrôle puissance/performances</translation>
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
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Taille installée</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Taille maximale</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Type de SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Types de SRAM pris en charge</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Type de correction d’erreurs</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativité</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Sur socket</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Connecteurs de ports</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Type de port</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Désignation interne</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Type de connecteur interne</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Désignation externe</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Type de connecteur externe</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Emplacements système</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Largeur du bus de données</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Utilisation actuelle</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Adresse de bus</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V fournis</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V fournis</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Partagé</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Signal PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Branchement à chaud</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Signal SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurcation</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Périphériques intégrés</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Périphérique %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Instance du type</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Chaînes OEM</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Chaîne %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Options de configuration</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Matrices de mémoire</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Matrice %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Correction d’erreurs</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Capacité maximale</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Nombre de périphériques</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Modules de mémoire</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Détail du type</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technologie</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Vitesse configurée</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Largeur totale</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Largeur des données</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Tension minimale</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Tension maximale</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Tension configurée</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Taille non volatile</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Taille volatile</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Taille du cache</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Taille logique</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Erreurs mémoire</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Enregistrement %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granularité</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Syndrome du fabricant</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Adresse de la matrice de mémoire</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Adresse du périphérique</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Adresses des matrices de mémoire</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Plage %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Largeur de partition</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Adresses des modules de mémoire</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Position de ligne dans la partition</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Position d’entrelacement</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Profondeur des données entrelacées</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Sondes de tension</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sonde %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Dispositifs de refroidissement</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Groupe d’unités de refroidissement</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Vitesse nominale</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 tr/min</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Sondes de température</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Sondes de courant</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Démarrage du système</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>État du démarrage</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Informations supplémentaires</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Entrée %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Handle référencé</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Décalage référencé</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Périphérique TPM</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID du fabricant</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>Version TPM</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Configurable par le micrologiciel</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Configurable par logiciel</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Configurable par l’OEM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Informations supplémentaires du processeur</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Inventaire des micrologiciels</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Micrologiciel %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Format de version</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Version minimale prise en charge</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Format de l’ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Taille de l’image</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Modifiable par mise à jour</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Protégé en écriture</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Composants associés</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Composant %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>Propriétés DMI</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Version SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Structures</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Taille des structures</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Reprise en attente</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Suspension en attente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Suspendu</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours d’exécution</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Démarrage en attente</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Arrêt en attente</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Au démarrage</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Au lancement du système</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Version : %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Les développeurs de Telvo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Informations sur le service</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Faire un don !</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>Ce programme est un logiciel libre : vous pouvez le redistribuer et/ou le modifier selon les termes de la Licence publique générale GNU telle que publiée par la Free Software Foundation, version 3.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Vous pouvez aussi obtenir une traduction de la licence GNU GPL ici :</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Page d’accueil :</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Code source :</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Développeurs</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Traducteurs</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Composants tiers</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Graphismes et images</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Chemin : %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Dossier des journaux : %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Fichier journal : %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Informations de compilation</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Branche Git : %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit Git : %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Compilation</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Date de compilation : %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Heure de compilation : %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informations de version</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Les développeurs de Telvo</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Les traducteurs de Telvo</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Langues : %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>Le logo du produit, par les développeurs de Telvo</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>Les autres icônes, du thème d’icônes du bureau</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>Enregistrer la discussion...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Effacer la discussion</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Discussion Telvo</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Envoyer le message</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>L’utilisateur %1 a rejoint la discussion (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>L’utilisateur %1 a quitté la discussion (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 est en train d’écrire...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>L’utilisateur %1 n’est pas connecté (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>L’utilisateur %1 est connecté (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Aucun utilisateur connecté (%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Impossible d’ouvrir le fichier en écriture.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Impossible d’écrire le fichier.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Le message est trop long. La longueur maximale est de %n caractère.</numerusform>
            <numerusform>Le message est trop long. La longueur maximale est de %n caractères.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Enregistrer (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Imprimer (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Actualiser (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>Fichier HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Fichier HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Impossible d’enregistrer le fichier : %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciels</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Système d’exploitation</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Périphériques</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Disques</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Cartes graphiques</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Moniteurs</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Options d’alimentation</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Pilotes</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processus</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Cartes réseau</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Partages réseau</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Fichiers ouverts</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Variables d’environnement</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Journaux d’événements</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Groupes d’utilisateurs</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Rechercher sur Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>Nom du processus</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Adresse locale</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Port local</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Adresse distante</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Port distant</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Propriétés du processeur</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Jeu d’instructions</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Fonctions de sécurité</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Fonctions de gestion de l’alimentation</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Fonctions de virtualisation</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Autres fonctions</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Boîtiers</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Cœurs physiques</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Cœurs logiques</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>Cache de données L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Cache d’instructions L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Cache L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativité</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Entièrement associatif</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 voies</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Taille de ligne</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Ensembles</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Partagé par</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 threads</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Fabricant du pilote</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID du périphérique</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Rechercher sur Google</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Nom d’affichage</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Type de démarrage</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Fichier exécutable</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Révision du micrologiciel</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Type de bus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Type de support</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Rotatif</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Vitesse de rotation</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 tr/min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Taille du cache</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Amovible</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Type d’événements</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID de l’événement</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Succès de l’audit</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Échec de l’audit</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Clé de produit</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID de produit</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Version de la licence</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Type de licence</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Champ inconnu</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Mot de passe expiré</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Le mot de passe n’expire jamais</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Dernière connexion</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>Analogique</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>Nom du moniteur</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Nom du fabricant</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID du moniteur</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Version EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Date de fabrication</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Semaine %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Taille de l’image</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Taille de la diagonale</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Fréquence horizontale</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Fréquence verticale</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Horloge pixel</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Horloge pixel maximale</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Type de signal d’entrée</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Fonctions prises en charge</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Modes vidéo pris en charge</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Nom de la carte</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Type d’interface</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Vitesse de connexion</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP activé</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Serveur DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>Serveur DHCP n° %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Adresse n° %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Passerelle n° %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Chemin local</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Utilisations actuelles</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Utilisations maximales</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Illimité</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Chemin du fichier</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Nombre de verrous</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Pas de batterie</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Source d’alimentation</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>État de la batterie</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Charge de la batterie en pourcentage</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Autonomie à pleine charge</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Autonomie restante</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom du périphérique</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Date de fabrication</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>ID unique</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Capacité nominale</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Capacité à pleine charge</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Usure</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Capacité actuelle</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>En décharge</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Sur secteur</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Batterie n° %1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Partagé</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Nom du partage</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Nombre de travaux</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de session</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Processus inconnu</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Processus inactif du système</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>Nom d’affichage</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Type de démarrage</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Fichier exécutable</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pire</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Données de santé</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Toujours réussi</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Valeur normale</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Avertissement. Valeur de pré-défaillance</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Avertissement. Valeur anormale</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>La capacité de réserve est sous le seuil</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>La température est hors de la plage de fonctionnement</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>La fiabilité est dégradée</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Le support est en lecture seule</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Le dispositif de sauvegarde de la mémoire volatile a échoué</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>La région de mémoire persistante n’est pas fiable</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Avertissement critique</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Capteur de température %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Réserve disponible</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Seuil de réserve disponible</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Pourcentage utilisé</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Données lues</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Données écrites</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Commandes de lecture de l’hôte</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Commandes d’écriture de l’hôte</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Temps d’occupation du contrôleur</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Cycles d’alimentation</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Arrêts non sécurisés</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Erreurs de support</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Entrées du journal d’erreurs</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Durée en température d’avertissement</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Durée en température critique</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Attribut inconnu</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Groupe de travail</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Temps de fonctionnement</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Version de l’hôte</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Version du routeur</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Informations Telvo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Clé de licence</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Date d’installation</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Système d’exploitation</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Carte mère</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Boîtiers</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Cœurs</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 libres)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Disques logiques</translation>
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
        <translation>Description</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Chaîne de la carte</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Chaîne du BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Type de puce</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Type de DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Bus %1, périphérique %2, fonction %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Taille de la mémoire</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Mémoire utilisée</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Taille de la mémoire partagée</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Mémoire partagée utilisée</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Fréquence de la mémoire</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Date du pilote</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Version du pilote</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Fournisseur du pilote</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Modèle de pilote</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Température maximale</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Vitesse du ventilateur</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 tr/min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Vitesse maximale du ventilateur</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Consommation</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>Réception des informations...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Version actuelle :</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Version disponible :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Description de la mise à jour :</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Téléchargement de la mise à jour en cours...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Mettre à jour maintenant !</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Aucune mise à jour disponible.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Erreur lors de la récupération des informations de mise à jour.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Installez la mise à jour vous-même : %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Une mise à jour va être téléchargée. Une fois le téléchargement terminé, l’application se fermera automatiquement.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Toutes les sessions connectées seront fermées. Aucune connexion ne sera possible avant la fin de la mise à jour.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Toutes les données non enregistrées seront perdues.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuer ?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Une erreur s’est produite lors du téléchargement de la mise à jour : %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Le fichier téléchargé est endommagé.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Une erreur s’est produite lors de l’installation de la mise à jour.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Installation de la mise à jour. Veuillez patienter.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>La recherche de mises à jour a échoué</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>Aucune clé publique n’est configurée pour vérifier les mises à jour : indiquez la clé publique du serveur de mises à jour dans les paramètres.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Ancien mot de passe :</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>Nouveau mot de passe (confirmation) :</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>Vous devez saisir votre ancien mot de passe.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>L’ancien mot de passe saisi est incorrect.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>Le nouveau mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>Protection par mot de passe</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>La configuration est protégée par un mot de passe. Saisissez le mot de passe pour afficher et modifier la configuration.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>Le mot de passe saisi est incorrect.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>Personnalisé (%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Une fois par jour</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Une fois par semaine</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Une fois par mois</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>Au redémarrage</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Toutes les 5 minutes</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Toutes les 30 minutes</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Toutes les 6 heures</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Toutes les 12 heures</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Lettres et chiffres</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 secondes</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 secondes</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 secondes</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 secondes</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>Accepter la connexion</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>Refuser la connexion</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>tous les %n jours</numerusform>
            <numerusform>tous les %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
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
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>Impossible d’écrire la configuration. Vérifiez que vous disposez des droits d’écriture suffisants.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>L’adresse du serveur de mise à jour saisie n’est pas valide.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Saisissez l’adresse du serveur de mise à jour.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>La clé publique saisie n’est pas valide.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>L’adresse du routeur saisie est incorrecte.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>La clé publique du routeur saisie est incorrecte.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>Impossible d’écrire les paramètres dans la base de données sécurisée.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer l’utilisateur « %1 » ?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>Impossible de supprimer l’utilisateur.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>Une erreur s’est produite lors du traitement du mot de passe.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Le stockage des paramètres n’est pas disponible.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>Exporter (le fichier contient les secrets de l’hôte)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Routeur</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Commun</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Port entrant :</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>Capture d’écran préférée :</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>Rechercher et installer automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Rechercher les mises à jour :</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Canal de mise à jour :</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Serveur de mise à jour :</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Clé publique :</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Si aucun serveur de mise à jour n’est indiqué, le serveur par défaut est utilisé. Si aucune clé publique n’est indiquée, la clé intégrée est utilisée.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>Protection des paramètres par mot de passe</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Mot de passe à usage unique</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>Activer le mot de passe à usage unique</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>Changer le mot de passe :</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Caractères :</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>Nombre de caractères :</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>Confirmation de connexion</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>Demander une confirmation lors d’une connexion à l’ordinateur</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>Confirmation automatique de la connexion après :</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>S’il n’y a pas d’utilisateur actif :</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Empêcher l’arrêt de Telvo</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>Utiliser un routeur</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>Clé publique :</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Modifier l’utilisateur</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Supprimer l’utilisateur</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>Si aucun serveur de mise à jour n’est indiqué, le serveur par défaut est utilisé. Cette version n’a pas de clé publique intégrée : les mises à jour ne sont proposées que si une clé publique est indiquée.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>Un routeur est nécessaire pour se connecter à un ordinateur sans connexion directe (traversée de NAT). Telvo ne fournit pas de routeur public, mais vous pouvez installer le vôtre. Vous pouvez télécharger le routeur depuis le &lt;a href=&quot;%1&quot;&gt;site officiel&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>Confirmation de connexion</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>L’utilisateur %1 (%2) tente de se connecter à votre ordinateur avec une session de type %3.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>Autoriser la connexion ?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>La connexion sera acceptée automatiquement dans %n seconde.</numerusform>
            <numerusform>La connexion sera acceptée automatiquement dans %n secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>La connexion sera refusée automatiquement dans %n seconde.</numerusform>
            <numerusform>La connexion sera refusée automatiquement dans %n secondes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>L’enregistrement de l’écran a commencé.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>L’enregistrement de l’écran s’est arrêté.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Si vous quittez Telvo, il ne sera plus possible de se connecter à cet ordinateur tant que vous n’aurez pas redémarré l’ordinateur ou relancé Telvo manuellement. Voulez-vous vraiment quitter l’application ?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID : %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>Adresses IP :</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>Le stockage des paramètres n’est pas disponible.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>Non connecté au service</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>Le routeur est désactivé</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>Connexion au routeur...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>Connecté au routeur</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>Afficher la discussion</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>Journal de sécurité...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Aide en ligne...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>À propos du système</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>Votre ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>La fenêtre nécessite des droits d’administrateur, mais le programme qui les demande (pkexec) n’a pas pu être lancé. Installez pkexec et réessayez.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>La fenêtre aux droits d’administrateur s’est fermée de façon inattendue. Réessayez ; si cela se reproduit, les fichiers journaux en disent plus.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>La fenêtre nécessite des droits d’administrateur, mais ils n’ont pas pu être obtenus : aucun agent d’authentification du bureau n’a répondu, ou votre compte n’est pas autorisé à agir en tant qu’administrateur.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>Déverrouiller la souris</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>Verrouiller la souris</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>Déverrouiller le clavier</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Verrouiller le clavier</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Tout déconnecter</translation>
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
        <translation>Modifier les paramètres de Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Une authentification est requise pour modifier les paramètres de Telvo Host</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Afficher le journal de sécurité de Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>Une authentification est requise pour afficher le journal de sécurité de Telvo Host</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>Afficher les informations système de cet ordinateur</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>Une authentification est requise pour afficher les informations système de cet ordinateur</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Installer une mise à jour de Telvo Host</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>Une authentification est requise pour installer une mise à jour de Telvo Host</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>Affiche l’identifiant et le mot de passe de l’hôte et demande avant que des consoles ne se connectent</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>Journal de sécurité</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Événements :</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Propriétés de l’utilisateur</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d’utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>Mot de passe (confirmation) :</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Désactiver le compte utilisateur</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>Types de session autorisés :</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Double-cliquez pour modifier</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Le nom d’utilisateur ne peut pas être vide et ne peut contenir que des lettres, des chiffres et les caractères _, -, ., @. Il ne peut pas être composé uniquement de chiffres.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>Le nom d’utilisateur saisi existe déjà.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Le mot de passe ne peut pas dépasser %n caractère.</numerusform>
            <numerusform>Le mot de passe ne peut pas dépasser %n caractères.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Le mot de passe ne peut pas compter moins de %n caractère.</numerusform>
            <numerusform>Le mot de passe ne peut pas compter moins de %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Le mot de passe saisi ne répond pas aux exigences de sécurité !</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Le mot de passe doit contenir des minuscules, des majuscules et des chiffres, et compter au moins %n caractère.</numerusform>
            <numerusform>Le mot de passe doit contenir des minuscules, des majuscules et des chiffres, et compter au moins %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Voulez-vous saisir un autre mot de passe ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Erreur interne inconnue lors de la création ou de la modification d’un utilisateur.</translation>
    </message>
</context>
</TS>
