<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Archive</name>
    <message>
        <source>&quot;%1&quot; was saved to an export file, not sent to a print server: no server knows its status.</source>
        <translation>«&#xa0;%1&#xa0;» a été enregistré dans un fichier d’export, et non envoyé à un serveur d’impression&#xa0;: aucun serveur ne connaît son état.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved to an export file on %2, not sent to a print server: no server knows its status.</source>
        <translation>«&#xa0;%1&#xa0;» a été enregistré dans un fichier d’export le %2, et non envoyé à un serveur d’impression&#xa0;: aucun serveur ne connaît son état.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved to %2, not sent to a print server: no server knows its status.</source>
        <translation>«&#xa0;%1&#xa0;» a été enregistré dans %2, et non envoyé à un serveur d’impression&#xa0;: aucun serveur ne connaît son état.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved to %2 on %3, not sent to a print server: no server knows its status.</source>
        <translation>«&#xa0;%1&#xa0;» a été enregistré dans %2 le %3, et non envoyé à un serveur d’impression&#xa0;: aucun serveur ne connaît son état.</translation>
    </message>
</context>
<context>
    <name>AuthDialogue</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Communication Failure</source>
        <translation>Échec de la communication</translation>
    </message>
    <message>
        <source>Too many failed attempts!
You can no longer access this printer!</source>
        <translation>Trop de tentatives échouées&#xa0;!
Vous ne pouvez plus accéder à cette imprimante&#xa0;!</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>Échec de l’authentification&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>answered &quot;%1&quot;</source>
        <translation>a répondu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>no answer from %1 within %2</source>
        <translation>pas de réponse de %1 en %2</translation>
    </message>
    <message>
        <source>no connection to %1 within %2</source>
        <translation>pas de connexion à %1 en %2</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>server %1 not found</source>
        <translation>serveur %1 introuvable</translation>
    </message>
    <message>
        <source>server %1 could not be looked up: %2</source>
        <translation>le nom du serveur %1 n’a pas pu être résolu&#xa0;: %2</translation>
    </message>
    <message>
        <source>the request to %1 was stopped</source>
        <translation>la demande à %1 a été interrompue</translation>
    </message>
    <message>
        <source>connection refused at %1</source>
        <translation>connexion refusée par %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>pas de connexion à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 took none of the request for %2</source>
        <translation>%1 n’a rien accepté de la demande pendant %2</translation>
    </message>
    <message>
        <source>the connection to %1 broke while the request was sent: %2</source>
        <translation>la connexion à %1 a été coupée pendant l’envoi de la demande&#xa0;: %2</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>fermée</translation>
    </message>
    <message>
        <source>%1 closed the connection without answering</source>
        <translation>%1 a fermé la connexion sans répondre</translation>
    </message>
    <message>
        <source>the connection to %1 broke before the answer: %2</source>
        <translation>la connexion à %1 a été coupée avant la réponse&#xa0;: %2</translation>
    </message>
    <message>
        <source>the answer from %1 stopped for %2</source>
        <translation>la réponse de %1 s’est interrompue pendant %2</translation>
    </message>
    <message>
        <source>%1 closed the connection before its answer was complete</source>
        <translation>%1 a fermé la connexion avant la fin de sa réponse</translation>
    </message>
    <message>
        <source>the connection to %1 broke during the answer: %2</source>
        <translation>la connexion à %1 a été coupée pendant la réponse&#xa0;: %2</translation>
    </message>
    <message>
        <source>no answer from %1</source>
        <translation>pas de réponse de %1</translation>
    </message>
</context>
<context>
    <name>EmailExport</name>
    <message>
        <source>xdg-email, which hands them to it, could not be started</source>
        <translation>xdg-email, qui les lui transmet, n’a pas pu être démarré</translation>
    </message>
    <message>
        <source>xdg-email found no mail program (it returned 3)</source>
        <translation>xdg-email n’a trouvé aucun programme de messagerie (il a renvoyé 3)</translation>
    </message>
    <message>
        <source>the mail program did not start (xdg-email returned 4)</source>
        <translation>le programme de messagerie n’a pas démarré (xdg-email a renvoyé 4)</translation>
    </message>
    <message>
        <source>xdg-email returned %1</source>
        <translation>xdg-email a renvoyé %1</translation>
    </message>
    <message>
        <source>No mail program took the pages: %1.</source>
        <extracomment>%1 says why, as &quot;xdg-email found no mail program (it returned 3)&quot;.</extracomment>
        <translation>Aucun programme de messagerie n’a pris les pages&#xa0;: %1.</translation>
    </message>
    <message>
        <source>They are saved in the folder
%1

To mail them, write a message in your mail program and attach %2 from that folder yourself.</source>
        <translation>Elles sont enregistrées dans le dossier
%1

Pour les envoyer par e-mail, rédigez un message dans votre programme de messagerie et joignez-y vous-même %2 depuis ce dossier.</translation>
    </message>
    <message>
        <source>They are saved in the folder
%1

To mail them, write a message in your mail program and attach %2 to %3 from that folder yourself.</source>
        <translation>Elles sont enregistrées dans le dossier
%1

Pour les envoyer par e-mail, rédigez un message dans votre programme de messagerie et joignez-y vous-même les fichiers %2 à %3 depuis ce dossier.</translation>
    </message>
    <message>
        <source>The folder is open on your desktop.</source>
        <translation>Le dossier est ouvert sur votre bureau.</translation>
    </message>
    <message>
        <source>The page images could not be saved into your documents folder either; the job stays in the queue.</source>
        <translation>Les images des pages n’ont pas pu être enregistrées non plus dans votre dossier de documents&#xa0;; le travail reste dans la file d’attente.</translation>
    </message>
</context>
<context>
    <name>HtmlPage</name>
    <message>
        <source>Cannot open the page template %1: %2</source>
        <translation>Impossible d’ouvrir le modèle de page %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The page template %1 is not a file.</source>
        <translation>Le modèle de page %1 n’est pas un fichier.</translation>
    </message>
    <message>
        <source>Cannot read the page template %1: %2</source>
        <translation>Impossible de lire le modèle de page %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ImportJob</name>
    <message>
        <source>mktemp() failed!</source>
        <translation>Échec de mktemp()&#xa0;!</translation>
    </message>
    <message>
        <source>Dencryption failed!</source>
        <translation>Échec du déchiffrement&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to start dencryption process!</source>
        <translation>Impossible de démarrer le processus de déchiffrement&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to open TXT file!</source>
        <translation>Impossible d’ouvrir le fichier TXT&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to read from temp file!</source>
        <translation>Impossible de lire le fichier temporaire&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to update TXT file!</source>
        <translation>Impossible de mettre à jour le fichier TXT&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to open GZ file!</source>
        <translation>Impossible d’ouvrir le fichier GZ&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to update GZ file!</source>
        <translation>Impossible de mettre à jour le fichier GZ&#xa0;!</translation>
    </message>
    <message>
        <source>Decompression failed!</source>
        <translation>Échec de la décompression&#xa0;!</translation>
    </message>
</context>
<context>
    <name>JobFiles</name>
    <message>
        <source>it is not archived</source>
        <translation>il n’est pas archivé</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a link, pipe or device): %2</source>
        <translation>%1 n’est pas un fichier ordinaire (lien, tube ou périphérique)&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user: %2</source>
        <translation>%1 appartient à un autre utilisateur&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not read as a job&apos;s description</source>
        <translation>il n’est pas lu comme description de travail</translation>
    </message>
    <message>
        <source>it is not taken in as a job</source>
        <translation>il n’est pas repris comme travail</translation>
    </message>
    <message>
        <source>its job is not queued</source>
        <translation>son travail n’est pas mis en file d’attente</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Sending</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <source>User input</source>
        <translation>Saisie utilisateur</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Retenu</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>Au plus tôt</translation>
    </message>
    <message>
        <source>0 pending requests</source>
        <translation>0 demande en attente</translation>
    </message>
    <message numerus="yes">
        <source>%n pending request(s)</source>
        <translation>
            <numerusform>%n demande en attente</numerusform>
            <numerusform>%n demandes en attente</numerusform>
        </translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
</context>
<context>
    <name>JobNews</name>
    <message>
        <source>Job delivered</source>
        <translation>Travail remis</translation>
    </message>
    <message>
        <source>Job exported</source>
        <translation>Travail exporté</translation>
    </message>
    <message>
        <source>Job not delivered</source>
        <translation>Travail non remis</translation>
    </message>
    <message>
        <source>Job held</source>
        <translation>Travail retenu</translation>
    </message>
    <message>
        <source>New job</source>
        <translation>Nouveau travail</translation>
    </message>
    <message>
        <source>&quot;%1&quot; delivered to %2, job id %3</source>
        <translation>«&#xa0;%1&#xa0;» remis à %2, numéro de travail %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; saved to %2</source>
        <translation>«&#xa0;%1&#xa0;» enregistré dans %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not delivered to %2: %3. Next attempt at %4.</source>
        <extracomment>%3 is why, as &quot;the server did not answer&quot;; %4 a clock time.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’a pas été remis à %2&#xa0;: %3. Prochaine tentative à %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not delivered to %2: %3. Held until you choose Send now.</source>
        <extracomment>%3 is why, as &quot;the server refused the job: ...&quot;; &quot;Send now&quot; is the File menu&apos;s command.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’a pas été remis à %2&#xa0;: %3. Retenu jusqu’à ce que vous choisissiez Envoyer maintenant.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits for you to choose its printer.</source>
        <translation>«&#xa0;%1&#xa0;» attend que vous choisissiez son imprimante.</translation>
    </message>
    <message>
        <source>the server did not answer</source>
        <translation>le serveur n’a pas répondu</translation>
    </message>
    <message>
        <source>the server did not answer: %1</source>
        <translation>le serveur n’a pas répondu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the job could not be prepared for sending</source>
        <translation>le travail n’a pas pu être préparé pour l’envoi</translation>
    </message>
    <message>
        <source>the job&apos;s settings could not be sent</source>
        <translation>les réglages du travail n’ont pas pu être envoyés</translation>
    </message>
    <message>
        <source>the server did not take the job: %1</source>
        <translation>le serveur n’a pas accepté le travail&#xa0;: %1</translation>
    </message>
    <message>
        <source>the server did not take the job</source>
        <translation>le serveur n’a pas accepté le travail</translation>
    </message>
    <message>
        <source>the delivery was not confirmed</source>
        <translation>la remise n’a pas été confirmée</translation>
    </message>
    <message>
        <source>the server refused the job: %1 (%2)</source>
        <translation>le serveur a refusé le travail&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>the server refused the job: error %1</source>
        <translation>le serveur a refusé le travail&#xa0;: erreur %1</translation>
    </message>
    <message>
        <source>its transmission could not be started</source>
        <translation>sa transmission n’a pas pu être démarrée</translation>
    </message>
</context>
<context>
    <name>JobStatus</name>
    <message>
        <source>Aborted</source>
        <translation>Abandonné</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmé</translation>
    </message>
    <message>
        <source>Sent To Printer</source>
        <translation>Envoyé à l’imprimante</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>Suspendu</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Repris</translation>
    </message>
    <message>
        <source>Unknown status (%1)</source>
        <translation>État inconnu (%1)</translation>
    </message>
    <message>
        <source>%1 answered 0, not a job&apos;s status</source>
        <translation>%1 a répondu 0, ce qui n’est pas un état de travail</translation>
    </message>
    <message>
        <source>Job %1: %2</source>
        <translation>Travail %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LocalExport</name>
    <message>
        <source>Could not open file for writing!</source>
        <translation>Impossible d’ouvrir le fichier en écriture&#xa0;!</translation>
    </message>
    <message>
        <source>Could not open TXT file for reading!</source>
        <translation>Impossible d’ouvrir le fichier TXT en lecture&#xa0;!</translation>
    </message>
    <message>
        <source>Could not open DATA file for reading!</source>
        <translation>Impossible d’ouvrir le fichier DATA en lecture&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to write header!</source>
        <translation>Échec de l’écriture de l’en-tête&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to write TXT info!</source>
        <translation>Échec de l’écriture des informations TXT&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to write DATA info!</source>
        <translation>Échec de l’écriture des informations DATA&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to start encryption process!</source>
        <translation>Impossible de démarrer le processus de chiffrement&#xa0;!</translation>
    </message>
    <message>
        <source>Encryption failed!</source>
        <translation>Échec du chiffrement&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The PostScript processor produced no page images, so there is nothing to mail.</source>
        <translation>Le processeur PostScript n’a produit aucune image de page&#xa0;: il n’y a donc rien à envoyer par e-mail.</translation>
    </message>
    <message>
        <source>You need specify a filename first!</source>
        <translation>Vous devez d’abord indiquer un nom de fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to open HTML file for write!</source>
        <translation>Impossible d’ouvrir le fichier HTML en écriture&#xa0;!</translation>
    </message>
    <message>
        <source>The PostScript processor produced no page images, so there is nothing to export.</source>
        <translation>Le processeur PostScript n’a produit aucune image de page&#xa0;: il n’y a donc rien à exporter.</translation>
    </message>
    <message>
        <source>Result error. Maybe Job Id does not exist.</source>
        <translation>Erreur dans le résultat. Le numéro de travail n’existe peut-être pas.</translation>
    </message>
    <message>
        <source>Printer does not exist or server does not respond!</source>
        <translation>L’imprimante n’existe pas ou le serveur ne répond pas&#xa0;!</translation>
    </message>
    <message>
        <source>[Local Export]</source>
        <translation>[Export local]</translation>
    </message>
    <message>
        <source>printer@server[:port]</source>
        <translation>imprimante@serveur[:port]</translation>
    </message>
    <message>
        <source>Incorrect printer address syntax.
Example: laser@printserver.example.com</source>
        <translation>Syntaxe d’adresse d’imprimante incorrecte.
Exemple&#xa0;: laser@printserver.example.com</translation>
    </message>
    <message>
        <source>Printer does not exist or does not respond!</source>
        <translation>L’imprimante n’existe pas ou ne répond pas&#xa0;!</translation>
    </message>
    <message>
        <source>Could not parse printer data!</source>
        <translation>Impossible d’analyser les données de l’imprimante&#xa0;!</translation>
    </message>
    <message>
        <source>Registry operations failed!</source>
        <translation>Échec des opérations sur les réglages&#xa0;!</translation>
    </message>
    <message>
        <source>Registry save operations failed!</source>
        <translation>Échec de l’enregistrement des réglages&#xa0;!</translation>
    </message>
    <message>
        <source>You must login as Administrator in order to be able to save your answer.</source>
        <translation>Vous devez vous connecter en tant qu’administrateur pour pouvoir enregistrer votre réponse.</translation>
    </message>
    <message>
        <source>GetTempPath() failed!</source>
        <translation>Échec de GetTempPath()&#xa0;!</translation>
    </message>
    <message>
        <source>Wait failed!</source>
        <translation>Échec de l’attente&#xa0;!</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Submited</source>
        <translation>Imprimé le</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Session Id</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmé</translation>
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
        <source>72 dpi (smallest result)</source>
        <translation>72 ppp (résultat le plus léger)</translation>
    </message>
    <message>
        <source>80 dpi</source>
        <translation>80 ppp</translation>
    </message>
    <message>
        <source>90 dpi</source>
        <translation>90 ppp</translation>
    </message>
    <message>
        <source>100 dpi</source>
        <translation>100 ppp</translation>
    </message>
    <message>
        <source>120 (perfect view)</source>
        <translation>120 (affichage parfait)</translation>
    </message>
    <message>
        <source>Document pages in separate HTML files, with navigation</source>
        <translation>Pages du document dans des fichiers HTML séparés, avec navigation</translation>
    </message>
    <message>
        <source>Document pages inside a frame, with frame navigator</source>
        <translation>Pages du document dans un cadre, avec navigateur de cadre</translation>
    </message>
    <message>
        <source>All document pages into one HTML file</source>
        <translation>Toutes les pages du document dans un seul fichier HTML</translation>
    </message>
    <message>
        <source>Temp. working directory</source>
        <translation>Répertoire de travail temporaire</translation>
    </message>
    <message>
        <source>Base save directory</source>
        <translation>Répertoire de sauvegarde de base</translation>
    </message>
    <message>
        <source>User save directory</source>
        <translation>Répertoire de sauvegarde de l’utilisateur</translation>
    </message>
    <message>
        <source>Postscript processor</source>
        <translation>Processeur PostScript</translation>
    </message>
    <message>
        <source>P/S processor color params.</source>
        <translation>Param. couleur du processeur P/S</translation>
    </message>
    <message>
        <source>P/S processor b/w params.</source>
        <translation>Param. noir et blanc du processeur P/S</translation>
    </message>
    <message>
        <source>P/S proc. email color params.</source>
        <translation>Param. couleur du proc. P/S (e-mail)</translation>
    </message>
    <message>
        <source>P/S proc. email b/w params.</source>
        <translation>Param. noir et blanc du proc. P/S (e-mail)</translation>
    </message>
    <message>
        <source>Email attachments resolution</source>
        <translation>Résolution des pièces jointes d’e-mail</translation>
    </message>
    <message>
        <source>Html export resolution</source>
        <translation>Résolution de l’export HTML</translation>
    </message>
    <message>
        <source>Html export disposition</source>
        <translation>Disposition de l’export HTML</translation>
    </message>
    <message>
        <source>Client delay (milliseconds)</source>
        <translation>Délai du client (millisecondes)</translation>
    </message>
    <message>
        <source>[Exit] enabled</source>
        <translation>[Quitter] activé</translation>
    </message>
    <message>
        <source>[Email/Html Export] enabled</source>
        <translation>[E-mail/Export HTML] activé</translation>
    </message>
    <message>
        <source>[Preview] enabled</source>
        <translation>[Aperçu] activé</translation>
    </message>
    <message>
        <source>[Later] enabled</source>
        <translation>[Plus tard] activé</translation>
    </message>
    <message>
        <source>Wants Receipt</source>
        <translation>Reçu demandé</translation>
    </message>
    <message>
        <source>[Tools] enabled</source>
        <translation>[Outils] activé</translation>
    </message>
    <message>
        <source>Allow local export</source>
        <translation>Autoriser l’export local</translation>
    </message>
    <message>
        <source>Archive Documents</source>
        <translation>Archiver les documents</translation>
    </message>
    <message>
        <source>Read only Printer address</source>
        <translation>Adresse d’imprimante en lecture seule</translation>
    </message>
    <message>
        <source>Save last Request Address</source>
        <translation>Enregistrer la dernière adresse de requête</translation>
    </message>
    <message>
        <source>List of Request Addresses</source>
        <translation>Liste des adresses de requête</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Upkeep</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>You need to restart your computer for some changes to take effect.</source>
        <translation>Vous devez redémarrer l’ordinateur pour que certaines modifications prennent effet.</translation>
    </message>
    <message>
        <source>Skipped: unsafe name</source>
        <translation>Ignoré&#xa0;: nom non sûr</translation>
    </message>
    <message>
        <source>Skipped: local link</source>
        <translation>Ignoré&#xa0;: lien local</translation>
    </message>
    <message>
        <source>Refused: outside the local root</source>
        <translation>Refusé&#xa0;: hors de la racine locale</translation>
    </message>
    <message>
        <source>Skipped: path too long</source>
        <translation>Ignoré&#xa0;: chemin trop long</translation>
    </message>
    <message>
        <source>Password sent without encryption: the server refused TLS.</source>
        <translation>Mot de passe envoyé sans chiffrement&#xa0;: le serveur a refusé TLS.</translation>
    </message>
    <message>
        <source>The server refused TLS; with RequireEncryption=1 the password is not sent without it.</source>
        <translation>Le serveur a refusé TLS&#xa0;; avec RequireEncryption=1, le mot de passe n’est pas envoyé sans chiffrement.</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <source>Cannot open %1: no program to show it was found on this computer (xdg-open with a web browser or file manager is needed).</source>
        <translation>Impossible d’ouvrir %1&#xa0;: aucun programme pour l’afficher n’a été trouvé sur cet ordinateur (il faut xdg-open avec un navigateur web ou un gestionnaire de fichiers).</translation>
    </message>
</context>
<context>
    <name>PageTags</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Disponible&#xa0;:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>Max. pages:</source>
        <translation>Pages max.&#xa0;:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Format du papier&#xa0;:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Commentaires&#xa0;:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Attendant&apos;s name:</source>
        <translation>Nom du responsable&#xa0;:</translation>
    </message>
    <message>
        <source>Attendant&apos;s phone:</source>
        <translation>Téléphone du responsable&#xa0;:</translation>
    </message>
    <message>
        <source>Attendant&apos;s email:</source>
        <translation>E-mail du responsable&#xa0;:</translation>
    </message>
    <message>
        <source>Paper dimensions(mm):</source>
        <translation>Dimensions du papier (mm)&#xa0;:</translation>
    </message>
    <message>
        <source>Margins(mm):</source>
        <translation>Marges (mm)&#xa0;:</translation>
    </message>
    <message>
        <source>left=%1 right=%2 top=%3 bottom=%4</source>
        <translation>gauche=%1 droite=%2 haut=%3 bas=%4</translation>
    </message>
</context>
<context>
    <name>PaperSize</name>
    <message>
        <source>Letter, 8 1/2 x 11&apos;</source>
        <translation>Letter, 8 1/2 x 11 po</translation>
    </message>
    <message>
        <source>Letter Small, 8 1/2 x11&apos;</source>
        <translation>Letter petit, 8 1/2 x 11 po</translation>
    </message>
    <message>
        <source>Tabloid, 11x17&apos;</source>
        <translation>Tabloïd, 11 x 17 po</translation>
    </message>
    <message>
        <source>Ledger, 17x11&apos;</source>
        <translation>Ledger, 17 x 11 po</translation>
    </message>
    <message>
        <source>Legal, 8 1/2 x14&apos;</source>
        <translation>Legal, 8 1/2 x 14 po</translation>
    </message>
    <message>
        <source>Statement, 5 1/2 x8 1/2&apos;</source>
        <translation>Statement, 5 1/2 x 8 1/2 po</translation>
    </message>
    <message>
        <source>Executive, 7 1/4 x10 1/2&apos;</source>
        <translation>Executive, 7 1/4 x 10 1/2 po</translation>
    </message>
    <message>
        <source>A3, 297x420mm</source>
        <translation>A3, 297 x 420 mm</translation>
    </message>
    <message>
        <source>A4, 210x297mm</source>
        <translation>A4, 210 x 297 mm</translation>
    </message>
    <message>
        <source>A4 small, 210x297mm</source>
        <translation>A4 petit, 210 x 297 mm</translation>
    </message>
    <message>
        <source>A5, 148x210mm</source>
        <translation>A5, 148 x 210 mm</translation>
    </message>
    <message>
        <source>B4, 250x354mm</source>
        <translation>B4, 250 x 354 mm</translation>
    </message>
    <message>
        <source>B5, 182x257mm</source>
        <translation>B5, 182 x 257 mm</translation>
    </message>
    <message>
        <source>Folio, 8 1/2 x13&apos;</source>
        <translation>Folio, 8 1/2 x 13 po</translation>
    </message>
    <message>
        <source>Quarto, 215x275mm</source>
        <translation>Quarto, 215 x 275 mm</translation>
    </message>
    <message>
        <source>10x14&apos;</source>
        <translation>10 x 14 po</translation>
    </message>
    <message>
        <source>11x17&apos;</source>
        <translation>11 x 17 po</translation>
    </message>
    <message>
        <source>Note, 8 1/2 x11&apos;</source>
        <translation>Note, 8 1/2 x 11 po</translation>
    </message>
    <message>
        <source>#9 Envelope, 3 7/8 x8 7/8&apos;</source>
        <translation>Enveloppe n° 9, 3 7/8 x 8 7/8 po</translation>
    </message>
    <message>
        <source>#10 Envelope, 4 1/8 x9 1/2&apos;</source>
        <translation>Enveloppe n° 10, 4 1/8 x 9 1/2 po</translation>
    </message>
    <message>
        <source>#11 Envelope, 4 1/2 x10 3/8&apos;</source>
        <translation>Enveloppe n° 11, 4 1/2 x 10 3/8 po</translation>
    </message>
    <message>
        <source>#12 Envelope, 4 3/4 x11&apos;</source>
        <translation>Enveloppe n° 12, 4 3/4 x 11 po</translation>
    </message>
    <message>
        <source>#14 Envelope, 5x11 1/2&apos;</source>
        <translation>Enveloppe n° 14, 5 x 11 1/2 po</translation>
    </message>
    <message>
        <source>C Sheet, 17x22&apos;</source>
        <translation>Feuille C, 17 x 22 po</translation>
    </message>
    <message>
        <source>D Sheet, 22x34&apos;</source>
        <translation>Feuille D, 22 x 34 po</translation>
    </message>
    <message>
        <source>E Sheet, 34x44&apos;</source>
        <translation>Feuille E, 34 x 44 po</translation>
    </message>
    <message>
        <source>DL Envelope, 110x220mm</source>
        <translation>Enveloppe DL, 110 x 220 mm</translation>
    </message>
    <message>
        <source>C5 Envelope, 162x229mm</source>
        <translation>Enveloppe C5, 162 x 229 mm</translation>
    </message>
    <message>
        <source>C3 Envelope,  324x458mm</source>
        <translation>Enveloppe C3, 324 x 458 mm</translation>
    </message>
    <message>
        <source>C4 Envelope,  229x324mm</source>
        <translation>Enveloppe C4, 229 x 324 mm</translation>
    </message>
    <message>
        <source>C6 Envelope,  114x162-millimeters</source>
        <translation>Enveloppe C6, 114 x 162 mm</translation>
    </message>
    <message>
        <source>C65 Envelope, 114x229mm</source>
        <translation>Enveloppe C65, 114 x 229 mm</translation>
    </message>
    <message>
        <source>B4 Envelope,  250x353mm</source>
        <translation>Enveloppe B4, 250 x 353 mm</translation>
    </message>
    <message>
        <source>B5 Envelope,  176x250mm</source>
        <translation>Enveloppe B5, 176 x 250 mm</translation>
    </message>
    <message>
        <source>B6 Envelope,  176x125mm</source>
        <translation>Enveloppe B6, 176 x 125 mm</translation>
    </message>
    <message>
        <source>Italy Envelope, 110x230mm</source>
        <translation>Enveloppe Italie, 110 x 230 mm</translation>
    </message>
    <message>
        <source>Monarch Envelope, 3 7/8 x 7 1/2&apos;</source>
        <translation>Enveloppe Monarch, 3 7/8 x 7 1/2 po</translation>
    </message>
    <message>
        <source>6 3/4 Envelope, 3 5/8 x6 1/2&apos;</source>
        <translation>Enveloppe 6 3/4, 3 5/8 x 6 1/2 po</translation>
    </message>
    <message>
        <source>US Std Fanfold, 14 7/8 x11&apos;</source>
        <translation>Papier continu US standard, 14 7/8 x 11 po</translation>
    </message>
    <message>
        <source>German Std Fanfold, 8 1/2 x12&apos;</source>
        <translation>Papier continu allemand standard, 8 1/2 x 12 po</translation>
    </message>
    <message>
        <source>German Legal Fanfold, 8 1/2 x13&apos;</source>
        <translation>Papier continu allemand Legal, 8 1/2 x 13 po</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>&quot;%1&quot; must be a directory&apos;s full path, beginning with /, not &quot;%2&quot;. Nothing was saved.</source>
        <translation>«&#xa0;%1&#xa0;» doit être le chemin complet d’un répertoire, commençant par /, et non «&#xa0;%2&#xa0;». Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from 0 to 9999, not &quot;%2&quot;. Nothing was saved.</source>
        <translation>«&#xa0;%1&#xa0;» doit être un nombre de 0 à 9999, et non «&#xa0;%2&#xa0;». Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be one of the entries of its list, not &quot;%2&quot;. Nothing was saved.</source>
        <translation>«&#xa0;%1&#xa0;» doit être l’une des entrées de sa liste, et non «&#xa0;%2&#xa0;». Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, not &quot;%3&quot;. Nothing was saved.</source>
        <translation>«&#xa0;%1&#xa0;» doit être %2, et non «&#xa0;%3&#xa0;». Rien n’a été enregistré.</translation>
    </message>
</context>
<context>
    <name>PrinterCheck</name>
    <message>
        <source>Printer is not available!</source>
        <translation>L’imprimante n’est pas disponible&#xa0;!</translation>
    </message>
    <message>
        <source>Requested job pages exceed printer&apos;s maximum.</source>
        <translation>Le nombre de pages demandé dépasse le maximum de l’imprimante.</translation>
    </message>
    <message>
        <source>Requested paper size (%1) does not match printer&apos;s (%2)!</source>
        <translation>Le format du papier demandé (%1) ne correspond pas à celui de l’imprimante (%2)&#xa0;!</translation>
    </message>
    <message>
        <source>Printer does not support colour! Continue?</source>
        <translation>L’imprimante ne prend pas en charge la couleur&#xa0;! Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 sent no description of printer %2</source>
        <translation>%1 n’a envoyé aucune description de l’imprimante %2</translation>
    </message>
    <message>
        <source>Server - Client version number mismatch!<byte value="xd"/>
Please get newer version.</source>
        <translation>Les numéros de version du serveur et du client ne correspondent pas&#xa0;!</translation>
    </message>
</context>
<context>
    <name>PrinterInstall</name>
    <message>
        <source>Only the Administrator can run this option!</source>
        <translation>Seul l’administrateur peut utiliser cette commande&#xa0;!</translation>
    </message>
    <message>
        <source>Zentrope driver not in system!</source>
        <translation>Le pilote Zentrope n’est pas installé sur le système&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>warning: [%1] %2</source>
        <translation>avertissement&#xa0;: [%1] %2</translation>
    </message>
    <message>
        <source>info: [%1] %2</source>
        <translation>info&#xa0;: [%1] %2</translation>
    </message>
    <message>
        <source>error: [%1] %2</source>
        <translation>erreur&#xa0;: [%1] %2</translation>
    </message>
    <message>
        <source>question: [%1] %2</source>
        <translation>question&#xa0;: [%1] %2</translation>
    </message>
    <message>
        <source>(no terminal: answered No)</source>
        <translation>(pas de terminal&#xa0;: réponse Non)</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The PostScript processor needed more than the %1 MiB of memory one rendering may use (PSMemoryLimit) and was stopped: only the pages it finished are there.</source>
        <translation>Le processeur PostScript a eu besoin de plus que les %1 Mio de mémoire autorisés pour un rendu (PSMemoryLimit) et a été arrêté&#xa0;: seules les pages qu’il a terminées sont disponibles.</translation>
    </message>
    <message>
        <source>The PostScript processor worked for more than the %1 seconds of processor time one rendering may use (PSTimeLimit) and was stopped: only the pages it finished are there.</source>
        <translation>Le processeur PostScript a travaillé plus que les %1 secondes de temps processeur autorisées pour un rendu (PSTimeLimit) et a été arrêté&#xa0;: seules les pages qu’il a terminées sont disponibles.</translation>
    </message>
</context>
<context>
    <name>ServerRequest</name>
    <message>
        <source>no answer from %1</source>
        <translation>pas de réponse de %1</translation>
    </message>
    <message>
        <source>%1 answered: error %2</source>
        <translation>%1 a répondu&#xa0;: erreur %2</translation>
    </message>
    <message>
        <source>%1 answered: %2 (error %3)</source>
        <translation>%1 a répondu&#xa0;: %2 (erreur %3)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not get user name.</source>
        <translation>Impossible d’obtenir le nom d’utilisateur.</translation>
    </message>
    <message>
        <source>your login name is unknown: print jobs cannot reach you</source>
        <translation>votre nom de connexion est inconnu&#xa0;: les travaux d’impression ne peuvent pas vous parvenir</translation>
    </message>
    <message>
        <source>your job directory in %1 is made when you first print to Zentrope (%2)</source>
        <translation>votre répertoire de travaux dans %1 est créé lors de votre première impression sur Zentrope (%2)</translation>
    </message>
    <message>
        <source>print jobs cannot reach you: %1</source>
        <translation>les travaux d’impression ne peuvent pas vous parvenir&#xa0;: %1</translation>
    </message>
    <message>
        <source>your save directory in %1 is made when you first print to Zentrope; until then nothing is archived (%2)</source>
        <translation>votre répertoire de sauvegarde dans %1 est créé lors de votre première impression sur Zentrope&#xa0;; d’ici là, rien n’est archivé (%2)</translation>
    </message>
    <message>
        <source>nothing is archived: %1</source>
        <translation>rien n’est archivé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ShellServices</name>
    <message>
        <source>Zentrope export files (%1)</source>
        <translation>Fichiers d’export Zentrope (%1)</translation>
    </message>
</context>
<context>
    <name>StartupCheck</name>
    <message>
        <source>Port [%1] not found. Need to install it!<byte value="xd"/>
Continue application loading ?</source>
        <translation>Port [%1] introuvable. Il faut l’installer&#xa0;!</translation>
    </message>
</context>
<context>
    <name>SwitchedOff</name>
    <message>
        <source>Switched off by an administrator (setting %1 in %2).</source>
        <translation>Désactivé par un administrateur (réglage %1 dans %2).</translation>
    </message>
    <message>
        <source>Switched off by an administrator: %1 (settings %2 in %3).</source>
        <translation>Désactivé par un administrateur&#xa0;: %1 (réglages %2 dans %3).</translation>
    </message>
    <message>
        <source>Switched off by an administrator: %1 (setting %2 in %3).</source>
        <translation>Désactivé par un administrateur&#xa0;: %1 (réglage %2 dans %3).</translation>
    </message>
</context>
<context>
    <name>TargetDevice</name>
    <message>
        <source>the document does not say which paper it is for</source>
        <translation>le document n’indique pas pour quel papier il est prévu</translation>
    </message>
    <message>
        <source>%1 sent a description of printer %2 that cannot be read</source>
        <translation>%1 a envoyé une description illisible de l’imprimante %2</translation>
    </message>
    <message>
        <source>the printer prints on %1, the document is on %2</source>
        <translation>l’imprimante imprime sur %1, le document est prévu pour %2</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>RequireEncryption in [Ftp] must be 0 or 1, not &quot;%1&quot;.</source>
        <translation>RequireEncryption dans [Ftp] doit valoir 0 ou 1, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Refused to write %1: a directory on its way is a link.</source>
        <translation>Écriture de %1 refusée&#xa0;: un répertoire de son chemin est un lien.</translation>
    </message>
    <message>
        <source>Copy for %1 failed. Error %2</source>
        <translation>Échec de la copie pour %1. Erreur %2</translation>
    </message>
    <message>
        <source>Failed to open registry RunOnce key.</source>
        <translation>Impossible d’ouvrir la clé RunOnce des réglages.</translation>
    </message>
    <message>
        <source>Failed to update registry RunOnce key.</source>
        <translation>Impossible de mettre à jour la clé RunOnce des réglages.</translation>
    </message>
    <message>
        <source>Failed to add registry RunOnce subkey.</source>
        <translation>Impossible d’ajouter une sous-clé RunOnce aux réglages.</translation>
    </message>
    <message>
        <source>No more handles could be generated at this time.</source>
        <translation>Plus aucun descripteur ne peut être créé pour le moment.</translation>
    </message>
    <message>
        <source>The request has timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>The URL is invalid.</source>
        <translation>L’URL n’est pas valide.</translation>
    </message>
    <message>
        <source>The URL scheme could not be recognized, or is not supported.</source>
        <translation>Le schéma de l’URL n’a pas été reconnu ou n’est pas pris en charge.</translation>
    </message>
    <message>
        <source>The server name could not be resolved.</source>
        <translation>Le nom du serveur n’a pas pu être résolu.</translation>
    </message>
    <message>
        <source>The operation was canceled, usually because the handle on which the request was operating was closed before the operation completed.</source>
        <translation>L’opération a été annulée, généralement parce que le descripteur sur lequel portait la requête a été fermé avant la fin de l’opération.</translation>
    </message>
    <message>
        <source>The attempt to connect to the server failed.</source>
        <translation>La tentative de connexion au serveur a échoué.</translation>
    </message>
    <message>
        <source>The connection with the server has been terminated.</source>
        <translation>La connexion avec le serveur a été interrompue.</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Erreur système %1</translation>
    </message>
    <message>
        <source>Not existing</source>
        <translation>Inexistant</translation>
    </message>
    <message>
        <source>Server not specified.</source>
        <translation>Serveur non indiqué.</translation>
    </message>
    <message>
        <source>No data to match.</source>
        <translation>Aucune donnée à comparer.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Serveur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Retrieving list of files...</source>
        <translation>Récupération de la liste des fichiers...</translation>
    </message>
    <message>
        <source>Update stopped</source>
        <translation>Mise à jour arrêtée</translation>
    </message>
    <message>
        <source>Done. %1</source>
        <translation>Terminé. %1</translation>
    </message>
    <message>
        <source>Current dir.=%1</source>
        <translation>Répertoire actuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>The listing of %1 is larger than %2 bytes; the update stops.</source>
        <translation>La liste de %1 dépasse %2 octets&#xa0;; la mise à jour s’arrête.</translation>
    </message>
    <message>
        <source>To be updated</source>
        <translation>À mettre à jour</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>GetTempPath() failed.</source>
        <translation>Échec de GetTempPath().</translation>
    </message>
    <message numerus="yes">
        <source>Synchronizing %n files, %1 bytes</source>
        <translation>
            <numerusform>Synchronisation de %n fichier, %1 octets</numerusform>
            <numerusform>Synchronisation de %n fichiers, %1 octets</numerusform>
        </translation>
    </message>
    <message>
        <source>GetTempFileName() failed.</source>
        <translation>Échec de GetTempFileName().</translation>
    </message>
    <message>
        <source>CreateFile(TEMP) failed.</source>
        <translation>Échec de CreateFile(TEMP).</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Mise à jour...</translation>
    </message>
    <message numerus="yes">
        <source>Got %n files, %1 bytes.</source>
        <translation>
            <numerusform>%n fichier reçu, %1 octets.</numerusform>
            <numerusform>%n fichiers reçus, %1 octets.</numerusform>
        </translation>
    </message>
    <message>
        <source>Got %1 bytes...</source>
        <translation>%1 octets reçus...</translation>
    </message>
    <message>
        <source>Refused: more than the %1 bytes announced</source>
        <translation>Refusé&#xa0;: plus que les %1 octets annoncés</translation>
    </message>
    <message>
        <source>Download of %1 stopped: the server sent more than the %2 bytes it announced. Nothing of it was kept.</source>
        <translation>Téléchargement de %1 arrêté&#xa0;: le serveur a envoyé plus que les %2 octets annoncés. Rien n’en a été conservé.</translation>
    </message>
    <message>
        <source>Refused: more than %1 bytes, no size announced</source>
        <translation>Refusé&#xa0;: plus de %1 octets, aucune taille annoncée</translation>
    </message>
    <message>
        <source>Download of %1 stopped: the server announced no size and sent more than %2 bytes. Nothing of it was kept.</source>
        <translation>Téléchargement de %1 arrêté&#xa0;: le serveur n’a annoncé aucune taille et a envoyé plus de %2 octets. Rien n’en a été conservé.</translation>
    </message>
</context>
<context>
    <name>UploadProgress</name>
    <message>
        <source>Sending &quot;%1&quot;: %2 % of %3 MB</source>
        <translation>Envoi de «&#xa0;%1&#xa0;»&#xa0;: %2&#xa0;% sur %3 Mo</translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot;: %2 % of %3 MB, %4 MB/s</source>
        <translation>Envoi de «&#xa0;%1&#xa0;»&#xa0;: %2&#xa0;% sur %3 Mo, %4 Mo/s</translation>
    </message>
</context>
<context>
    <name>Zentctl</name>
    <message>
        <source>&apos;archive list&apos; takes only --sort COLUMN</source>
        <translation>«&#xa0;archive list&#xa0;» n’accepte que --sort COLUMN</translation>
    </message>
    <message>
        <source>&apos;archive list&apos;: no column %1</source>
        <translation>«&#xa0;archive list&#xa0;»&#xa0;: pas de colonne %1</translation>
    </message>
    <message>
        <source>%1 is no archived job</source>
        <translation>%1 n’est pas un travail archivé</translation>
    </message>
    <message>
        <source>Data is not available: %1</source>
        <translation>Données non disponibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>every job number of %1 is taken</source>
        <translation>tous les numéros de travail de %1 sont pris</translation>
    </message>
    <message>
        <source>%1 could not be put back into %2</source>
        <translation>%1 n’a pas pu être replacé dans %2</translation>
    </message>
    <message>
        <source>&apos;archive&apos; needs list, resubmit or delete</source>
        <translation>«&#xa0;archive&#xa0;» attend list, resubmit ou delete</translation>
    </message>
    <message>
        <source>&apos;archive %1&apos; needs the base names of jobs</source>
        <translation>«&#xa0;archive %1&#xa0;» attend les noms de base des travaux</translation>
    </message>
    <message>
        <source>the working directory %1 cannot be made</source>
        <translation>le répertoire de travail %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>&apos;archive&apos;: unknown action %1</source>
        <translation>«&#xa0;archive&#xa0;»&#xa0;: action inconnue %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 needs a value</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2 attend une valeur</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a whole number, not &apos;%2&apos;</source>
        <translation>«&#xa0;%1&#xa0;» attend un nombre entier, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;--color&apos; is 0 or 1</source>
        <translation>«&#xa0;--color&#xa0;» vaut 0 ou 1</translation>
    </message>
    <message>
        <source>&apos;--disposition&apos; is 0, 1 or 2</source>
        <translation>«&#xa0;--disposition&#xa0;» vaut 0, 1 ou 2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: unknown option %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: option inconnue %2</translation>
    </message>
    <message>
        <source>&apos;export-html&apos; needs a PostScript file and a target file</source>
        <translation>«&#xa0;export-html&#xa0;» attend un fichier PostScript et un fichier cible</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs --pages N</source>
        <translation>«&#xa0;%1&#xa0;» attend --pages N</translation>
    </message>
    <message>
        <source>no file %1</source>
        <translation>fichier %1 introuvable</translation>
    </message>
    <message>
        <source>no directory %1</source>
        <translation>répertoire %1 introuvable</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: --type needs a number from 0 to 5</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: --type attend un nombre de 0 à 5</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: transport type &apos;%2&apos; is not a number from 0 to 5</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: le type de transport «&#xa0;%2&#xa0;» n’est pas un nombre de 0 à 5</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs --type N, an input file and an output file</source>
        <translation>«&#xa0;%1&#xa0;» attend --type N, un fichier d’entrée et un fichier de sortie</translation>
    </message>
    <message>
        <source>cannot pack %1 into %2: %3</source>
        <translation>impossible d’empaqueter %1 dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>cannot unpack %1 into %2: %3</source>
        <translation>impossible de dépaqueter %1 dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1&#xa0;: %2 octets</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 needs a whole number, not &apos;%3&apos;</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2 attend un nombre entier, et non «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;print&apos; needs a file and an address (printer@server[:port])</source>
        <translation>«&#xa0;print&#xa0;» attend un fichier et une adresse (imprimante@serveur[:port])</translation>
    </message>
    <message>
        <source>%1 Yes (--yes)</source>
        <translation>%1 Oui (--yes)</translation>
    </message>
    <message>
        <source>%1 No (answer it with --yes)</source>
        <translation>%1 Non (répondez Oui avec --yes)</translation>
    </message>
    <message>
        <source>not delivered</source>
        <translation>non remis</translation>
    </message>
    <message>
        <source>it answered %1 instead of the session</source>
        <translation>il a répondu %1 au lieu de la session</translation>
    </message>
    <message>
        <source>no answer from %1</source>
        <translation>pas de réponse de %1</translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <translation>%1 (erreur %2)</translation>
    </message>
    <message>
        <source>printer %1 names authentication methods without their charges</source>
        <translation>l’imprimante %1 indique des méthodes d’authentification sans leurs coûts</translation>
    </message>
    <message>
        <source>printer %1 offers %2: choose one with --auth</source>
        <translation>l’imprimante %1 propose %2&#xa0;: choisissez-en une avec --auth</translation>
    </message>
    <message>
        <source>printer %1 does not offer &apos;%2&apos; (it offers %3)</source>
        <translation>l’imprimante %1 ne propose pas «&#xa0;%2&#xa0;» (elle propose %3)</translation>
    </message>
    <message>
        <source>charge: %1 %2 + tax %3</source>
        <translation>coût&#xa0;: %1 %2 + taxe %3</translation>
    </message>
    <message>
        <source>printer %1 asks for an interactive authentication step (method %2); send this job from the client</source>
        <translation>l’imprimante %1 demande une étape d’authentification interactive (méthode %2)&#xa0;; envoyez ce travail depuis le client</translation>
    </message>
    <message>
        <source>printer %1 refused the authentication (method %2)</source>
        <translation>l’imprimante %1 a refusé l’authentification (méthode %2)</translation>
    </message>
    <message>
        <source>cannot make a working directory in %1: %2</source>
        <translation>impossible de créer un répertoire de travail dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot take %1: %2</source>
        <translation>impossible de prendre %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read the job back</source>
        <translation>impossible de relire le travail</translation>
    </message>
    <message>
        <source>Could not get Session Id!</source>
        <translation>Impossible d’obtenir un numéro de session&#xa0;!</translation>
    </message>
    <message>
        <source>cannot start the transmission</source>
        <translation>impossible de démarrer la transmission</translation>
    </message>
    <message>
        <source>the server did not take the job: %1</source>
        <translation>le serveur n’a pas accepté le travail&#xa0;: %1</translation>
    </message>
    <message>
        <source>delivered %1 to %2@%3 (session %4, %5 bytes packed)</source>
        <translation>%1 remis à %2@%3 (session %4, %5 octets empaquetés)</translation>
    </message>
    <message>
        <source>port %1 present</source>
        <translation>port %1 présent</translation>
    </message>
    <message>
        <source>port %1 missing</source>
        <translation>port %1 absent</translation>
    </message>
    <message>
        <source>printer %1 missing</source>
        <translation>imprimante %1 absente</translation>
    </message>
    <message>
        <source>printer %1 present, on no port</source>
        <translation>imprimante %1 présente, sur aucun port</translation>
    </message>
    <message>
        <source>printer %1 present, on %2</source>
        <translation>imprimante %1 présente, sur %2</translation>
    </message>
    <message>
        <source>&apos;printer&apos; needs install, remove, remove-port or status</source>
        <translation>«&#xa0;printer&#xa0;» attend install, remove, remove-port ou status</translation>
    </message>
    <message>
        <source>the print system (CUPS) does not answer; is cupsd running?</source>
        <translation>le système d’impression (CUPS) ne répond pas&#xa0;; cupsd est-il lancé&#xa0;?</translation>
    </message>
    <message>
        <source>&apos;queue&apos;: unknown argument %1</source>
        <translation>«&#xa0;queue&#xa0;»&#xa0;: argument inconnu %1</translation>
    </message>
    <message>
        <source>&apos;queue&apos;: --dir needs a directory</source>
        <translation>«&#xa0;queue&#xa0;»&#xa0;: --dir attend un répertoire</translation>
    </message>
    <message>
        <source>no working directory: FirstTempDir is not set; give --dir DIR</source>
        <translation>pas de répertoire de travail&#xa0;: FirstTempDir n’est pas défini&#xa0;; indiquez --dir DIR</translation>
    </message>
    <message>
        <source>no job directory of yours in %1: %2</source>
        <translation>aucun répertoire de travaux à vous dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the working directory %1 does not exist</source>
        <translation>le répertoire de travail %1 n’existe pas</translation>
    </message>
    <message>
        <source>reg: &apos;%1&apos; is not a key path (names separated by single backslashes)</source>
        <translation>reg&#xa0;: «&#xa0;%1&#xa0;» n’est pas un chemin de clé (noms séparés par des barres obliques inverses simples)</translation>
    </message>
    <message>
        <source>no key %1</source>
        <translation>clé %1 introuvable</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write %1 in %2: %3</source>
        <translation>impossible d’écrire %1 dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>no value &quot;%1&quot; in %2</source>
        <translation>pas de valeur «&#xa0;%1&#xa0;» dans %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a dword (decimal or 0x hex, at most 0xffffffff)</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un dword (décimal ou hexadécimal 0x, au plus 0xffffffff)</translation>
    </message>
    <message>
        <source>reg: unknown option &apos;%1&apos;</source>
        <translation>reg&#xa0;: option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>reg: no action given (get, set, delete or list)</source>
        <translation>reg&#xa0;: aucune action indiquée (get, set, delete ou list)</translation>
    </message>
    <message>
        <source>reg: unknown action &apos;%1&apos; (get, set, delete or list)</source>
        <translation>reg&#xa0;: action inconnue «&#xa0;%1&#xa0;» (get, set, delete ou list)</translation>
    </message>
    <message>
        <source>reg %1 takes %2</source>
        <translation>reg %1 attend %2</translation>
    </message>
    <message>
        <source>reg: --dword only applies to set</source>
        <translation>reg&#xa0;: --dword ne s’applique qu’à set</translation>
    </message>
    <message>
        <source>reg: names and values must be one line</source>
        <translation>reg&#xa0;: les noms et les valeurs doivent tenir sur une ligne</translation>
    </message>
    <message>
        <source>reg: unknown hive &apos;%1&apos; (HKLM, HKCU, machine or user)</source>
        <translation>reg&#xa0;: ruche inconnue «&#xa0;%1&#xa0;» (HKLM, HKCU, machine ou user)</translation>
    </message>
    <message>
        <source>&apos;--dpi&apos; must be above 0</source>
        <translation>«&#xa0;--dpi&#xa0;» doit être supérieur à 0</translation>
    </message>
    <message>
        <source>&apos;--color&apos; is 0 or 1, not &apos;%1&apos;</source>
        <translation>«&#xa0;--color&#xa0;» vaut 0 ou 1, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;render&apos; needs one PostScript file</source>
        <translation>«&#xa0;render&#xa0;» attend un fichier PostScript</translation>
    </message>
    <message>
        <source>&apos;render&apos; needs --out PREFIX</source>
        <translation>«&#xa0;render&#xa0;» attend --out PREFIX</translation>
    </message>
    <message>
        <source>&apos;--dpi&apos; does not apply to bmp: the preview renders at 120 dpi</source>
        <translation>«&#xa0;--dpi&#xa0;» ne s’applique pas à bmp&#xa0;: l’aperçu est rendu à 120 ppp</translation>
    </message>
    <message>
        <source>&apos;--format&apos; is bmp, png or jpeg</source>
        <translation>«&#xa0;--format&#xa0;» vaut bmp, png ou jpeg</translation>
    </message>
    <message numerus="yes">
        <source>the processor produced %1 of %n pages</source>
        <translation>
            <numerusform>le processeur a produit %1 sur %n page</numerusform>
            <numerusform>le processeur a produit %1 sur %n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a value</source>
        <translation>«&#xa0;%1&#xa0;» attend une valeur</translation>
    </message>
    <message>
        <source>--transport: &quot;%1&quot; is not 0 to 5</source>
        <translation>--transport&#xa0;: «&#xa0;%1&#xa0;» n’est pas compris entre 0 et 5</translation>
    </message>
    <message>
        <source>--session: &quot;%1&quot; is not a 32-bit number</source>
        <translation>--session&#xa0;: «&#xa0;%1&#xa0;» n’est pas un nombre de 32 bits</translation>
    </message>
    <message>
        <source>--delay: &quot;%1&quot; is not a number of milliseconds</source>
        <translation>--delay&#xa0;: «&#xa0;%1&#xa0;» n’est pas un nombre de millisecondes</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;send&apos; needs COMMAND, DATA and ADDRESS</source>
        <translation>«&#xa0;send&#xa0;» attend COMMAND, DATA et ADDRESS</translation>
    </message>
    <message>
        <source>only an administrator can change the machine settings: it takes write access to %1</source>
        <translation>seul un administrateur peut modifier les réglages de la machine&#xa0;: il faut un accès en écriture à %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>skipped unreadable setting: %1</source>
        <translation>réglage illisible ignoré&#xa0;: %1</translation>
    </message>
    <message>
        <source>the working or user save directory cannot be created</source>
        <translation>le répertoire de travail ou le répertoire de sauvegarde de l’utilisateur ne peut pas être créé</translation>
    </message>
    <message>
        <source>added %1</source>
        <translation>ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <source>&apos;settings&apos; takes nothing, &apos;complete&apos; or &apos;default&apos;</source>
        <translation>«&#xa0;settings&#xa0;» n’accepte rien, «&#xa0;complete&#xa0;» ou «&#xa0;default&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;spool&apos; needs migrate</source>
        <translation>«&#xa0;spool&#xa0;» attend migrate</translation>
    </message>
    <message>
        <source>spool migrate gives jobs to their users: only root can</source>
        <translation>spool migrate rend les travaux à leurs utilisateurs&#xa0;: seul root peut le faire</translation>
    </message>
    <message>
        <source>no working directory: FirstTempDir is not set</source>
        <translation>pas de répertoire de travail&#xa0;: FirstTempDir n’est pas défini</translation>
    </message>
    <message>
        <source>the working directory %1 is not root&apos;s alone: %2</source>
        <translation>le répertoire de travail %1 n’appartient pas à root seul&#xa0;: %2</translation>
    </message>
    <message>
        <source>&apos;status&apos; needs PRINTER@SERVER[:PORT] and JOBID</source>
        <translation>«&#xa0;status&#xa0;» attend PRINTER@SERVER[:PORT] et JOBID</translation>
    </message>
    <message>
        <source>&apos;submit&apos; takes one file</source>
        <translation>«&#xa0;submit&#xa0;» n’accepte qu’un seul fichier</translation>
    </message>
    <message>
        <source>&apos;submit&apos; needs a file</source>
        <translation>«&#xa0;submit&#xa0;» attend un fichier</translation>
    </message>
    <message>
        <source>all job numbers from 1 to %1 are taken</source>
        <translation>tous les numéros de travail de 1 à %1 sont pris</translation>
    </message>
    <message>
        <source>cannot submit %1: %2</source>
        <translation>impossible de soumettre %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>remarque&#xa0;: %1</translation>
    </message>
    <message>
        <source>&apos;update&apos; takes only --ini FILE</source>
        <translation>«&#xa0;update&#xa0;» n’accepte que --ini FILE</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files replaced</source>
        <translation>
            <numerusform>fichier remplacé&#xa0;: %1 sur %n</numerusform>
            <numerusform>fichiers remplacés&#xa0;: %1 sur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>(complete: every machine setting missing gets its default; default: the Preferences&apos; Default then Save)</source>
        <translation>(complete&#xa0;: chaque réglage machine manquant reçoit sa valeur par défaut&#xa0;; default&#xa0;: Par défaut puis Enregistrer dans les Préférences)</translation>
    </message>
    <message>
        <source>(N 0-5: transport type)</source>
        <translation>(N 0-5&#xa0;: type de transport)</translation>
    </message>
    <message>
        <source>(the virtual printer &quot;Zentrope&quot; in CUPS; install and remove need an administrator)</source>
        <translation>(l’imprimante virtuelle «&#xa0;Zentrope&#xa0;» dans CUPS&#xa0;; install et remove demandent un administrateur)</translation>
    </message>
    <message>
        <source>(what has become of a job sent earlier)</source>
        <translation>(ce qu’est devenu un travail envoyé plus tôt)</translation>
    </message>
    <message>
        <source>(the archive of delivered jobs)</source>
        <translation>(l’archive des travaux remis)</translation>
    </message>
    <message>
        <source>(page k goes to PREFIXk.ext)</source>
        <translation>(la page k va dans PREFIXk.ext)</translation>
    </message>
    <message>
        <source>(as root: moves jobs of the earlier shared layout into their users&apos; own directories)</source>
        <translation>(en tant que root&#xa0;: déplace les travaux de l’ancienne disposition partagée dans les répertoires propres de leurs utilisateurs)</translation>
    </message>
    <message>
        <source>(the job list: Send column, ten columns, status)</source>
        <translation>(la liste des travaux&#xa0;: colonne Envoi, dix colonnes, état)</translation>
    </message>
    <message>
        <source>(synchronise the program&apos;s files with the FTP server of ftp.ini beside zentctl)</source>
        <translation>(synchronise les fichiers du programme avec le serveur FTP de ftp.ini, à côté de zentctl)</translation>
    </message>
    <message>
        <source>(in DATA, \x04 or the byte 0x04 separates fields)</source>
        <translation>(dans DATA, \x04 ou l’octet 0x04 sépare les champs)</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>HIVE is HKLM (machine) or HKCU (user).</source>
        <translation>HIVE vaut HKLM (machine) ou HKCU (utilisateur).</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>usage: zentctl %1</source>
        <translation>utilisation&#xa0;: zentctl %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no PostScript processor: PSProcessor in HKLM\%1 names no file (set it with: zentctl reg set HKLM &quot;%1&quot; PSProcessor %2)</source>
        <translation>pas de processeur PostScript&#xa0;: PSProcessor dans HKLM\%1 ne désigne aucun fichier (définissez-le avec&#xa0;: zentctl reg set HKLM &quot;%1&quot; PSProcessor %2)</translation>
    </message>
</context>
<context>
    <name>zentclient::ReceiptPage</name>
    <message>
        <source>Job Information</source>
        <translation>Informations sur le travail</translation>
    </message>
</context>
<context>
    <name>zentclient::TAboutForm</name>
    <message>
        <source>Undefined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Program version: %1</source>
        <translation>Version du programme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Prints from any application to remote print servers.</source>
        <translation>Imprime depuis n’importe quelle application sur des serveurs d’impression distants.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zentclient::TAddressForm</name>
    <message>
        <source>Request Addresses</source>
        <translation>Adresses de requête</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Aller à la première entrée</translation>
    </message>
    <message>
        <source>Move to previous selection (upper)</source>
        <translation>Aller à l’entrée précédente (au-dessus)</translation>
    </message>
    <message>
        <source>Move to next selection (down)</source>
        <translation>Aller à l’entrée suivante (en dessous)</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Aller à la dernière entrée</translation>
    </message>
    <message>
        <source>Add new entry</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message>
        <source>Delete current entry</source>
        <translation>Supprimer l’entrée actuelle</translation>
    </message>
    <message>
        <source>Move this entry up</source>
        <translation>Monter cette entrée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Adresse de l’imprimante</translation>
    </message>
</context>
<context>
    <name>zentclient::TArchiForm</name>
    <message>
        <source>Zentrope Archive</source>
        <translation>Archive Zentrope</translation>
    </message>
    <message>
        <source>Gathering information. Please wait...</source>
        <translation>Collecte des informations. Veuillez patienter...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Resubmit</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>You need to select at least one item first!</source>
        <translation>Vous devez d’abord sélectionner au moins un élément&#xa0;!</translation>
    </message>
    <message>
        <source>Since there is no target device defined yet, you can not see the paper borders.</source>
        <translation>Aucune imprimante cible n’étant encore définie, vous ne pouvez pas voir les bords du papier.</translation>
    </message>
    <message>
        <source>The paper borders of %1 can not be shown: %2.</source>
        <translation>Les bords du papier de %1 ne peuvent pas être affichés&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Data is not available: %1</source>
        <translation>Données non disponibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>You need to select exactly one item first!</source>
        <translation>Vous devez d’abord sélectionner exactement un élément&#xa0;!</translation>
    </message>
</context>
<context>
    <name>zentclient::TFindPsProg</name>
    <message>
        <source>In order to preview your printout, you need to specify an external program
that processes postscript files, such as Ghostcript. 
If you have already installed such a program, click [Locate] to identify 
and register it. 
If you don&apos;t have such a program, click [Download] in order to download
GNU Ghostscript version 6.52 or later, now.</source>
        <translation>Pour afficher l’aperçu de votre impression, vous devez indiquer un programme externe
qui traite les fichiers PostScript, comme Ghostscript. 
Si vous avez déjà installé un tel programme, cliquez sur [Localiser] pour l’identifier 
et l’enregistrer. 
Si vous n’avez pas de tel programme, cliquez sur [Télécharger] pour télécharger
GNU Ghostscript version 6.52 ou ultérieure dès maintenant.</translation>
    </message>
    <message>
        <source>Find Postscript processor</source>
        <translation>Rechercher le processeur PostScript</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programmes (*)</translation>
    </message>
    <message>
        <source>Find Postscript Processor</source>
        <translation>Rechercher le processeur PostScript</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Localiser</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>%1 is not a program that can be run. Choose the processor itself.</source>
        <translation>%1 n’est pas un programme exécutable. Choisissez le processeur lui-même.</translation>
    </message>
</context>
<context>
    <name>zentclient::TForm1</name>
    <message>
        <source>Zentrope Control Center</source>
        <translation>Zentrope Control Center</translation>
    </message>
    <message>
        <source>another user holds the notification name %1: new jobs are found by the scans only</source>
        <translation>un autre utilisateur détient le nom de notification %1&#xa0;: les nouveaux travaux ne sont détectés que par l’examen périodique</translation>
    </message>
    <message>
        <source>Application already running!</source>
        <translation>L’application est déjà en cours d’exécution&#xa0;!</translation>
    </message>
    <message>
        <source>SetProp FAILURE</source>
        <translation>Échec de SetProp</translation>
    </message>
    <message>
        <source>O.S. not supported!</source>
        <translation>Système d’exploitation non pris en charge&#xa0;!</translation>
    </message>
    <message>
        <source>You have no job directory in %1 yet: it is made when you first print to Zentrope.</source>
        <translation>Vous n’avez pas encore de répertoire de travaux dans %1&#xa0;: il est créé lors de votre première impression sur Zentrope.</translation>
    </message>
    <message>
        <source>There is no print system to install the printer in.</source>
        <translation>Il n’y a aucun système d’impression dans lequel installer l’imprimante.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Imprimé le</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Session Id</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Add new job</source>
        <translation>Ajouter un travail</translation>
    </message>
    <message>
        <source>Get job status</source>
        <translation>Obtenir l’état du travail</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>Envoyer maintenant</translation>
    </message>
    <message>
        <source>Send later</source>
        <translation>Envoyer plus tard</translation>
    </message>
    <message>
        <source>Never send</source>
        <translation>Ne jamais envoyer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Get Newer Version</source>
        <translation>Obtenir une version plus récente</translation>
    </message>
    <message>
        <source>Add Port Monitor</source>
        <translation>Ajouter le moniteur de port</translation>
    </message>
    <message>
        <source>Remove Port Monitor</source>
        <translation>Supprimer le moniteur de port</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>Ajouter l’imprimante</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Supprimer l’imprimante</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is held: %2</source>
        <translation>«&#xa0;%1&#xa0;» est retenu&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: %2</source>
        <translation>«&#xa0;%1&#xa0;» attend&#xa0;: %2</translation>
    </message>
    <message>
        <source>Held: %1</source>
        <translation>Retenu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Waits: %1</source>
        <translation>En attente&#xa0;: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; for good? Its files are removed; it is neither sent nor archived.</source>
        <translation>Supprimer «&#xa0;%1&#xa0;» définitivement&#xa0;? Ses fichiers sont effacés&#xa0;; il n’est ni envoyé ni archivé.</translation>
    </message>
    <message>
        <source>No system tray on this desktop: the client runs in this window</source>
        <translation>Pas de zone de notification sur ce bureau&#xa0;: le client s’exécute dans cette fenêtre</translation>
    </message>
</context>
<context>
    <name>zentclient::THTMLPage</name>
    <message>
        <source>The printer tool %1 could not be started.</source>
        <translation>L’outil d’impression %1 n’a pas pu être démarré.</translation>
    </message>
    <message>
        <source>HTML Form</source>
        <translation>Formulaire HTML</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>La page n’a pas pu être imprimée.</translation>
    </message>
</context>
<context>
    <name>zentclient::THelpForm</name>
    <message>
        <source>Zentrope Client - Help</source>
        <translation>Zentrope Client - Aide</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>zentclient::TPrefForm</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Administrator password:</source>
        <translation>Mot de passe administrateur&#xa0;:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Choose the %1</source>
        <translation>Choisir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Only an administrator can change these settings: saving them takes write access to %1. You can look at them here.</source>
        <translation>Seul un administrateur peut modifier ces réglages&#xa0;: leur enregistrement demande un accès en écriture à %1. Vous pouvez les consulter ici.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Échec de l’identification&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to read registry.</source>
        <translation>Impossible de lire les réglages.</translation>
    </message>
    <message>
        <source>Failed to update registry.</source>
        <translation>Impossible de mettre à jour les réglages.</translation>
    </message>
    <message>
        <source>Select Working directory</source>
        <translation>Choisir le répertoire de travail</translation>
    </message>
    <message>
        <source>Select Base save directory</source>
        <translation>Choisir le répertoire de sauvegarde de base</translation>
    </message>
</context>
<context>
    <name>zentclient::TPreviewAvi</name>
    <message>
        <source>Generating preview</source>
        <translation>Génération de l’aperçu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>zentclient::TSelAuth</name>
    <message>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Choose how to authenticate</source>
        <translation>Choisissez votre mode d’authentification</translation>
    </message>
    <message>
        <source>Price/Page ${CURRENCY}</source>
        <extracomment>${CURRENCY} becomes the server&apos;s currency in parentheses, or nothing.</extracomment>
        <translation>Prix/page ${CURRENCY}</translation>
    </message>
    <message>
        <source>Minimum charge ${CURRENCY}</source>
        <extracomment>${CURRENCY} becomes the server&apos;s currency in parentheses, or nothing.</extracomment>
        <translation>Coût minimum ${CURRENCY}</translation>
    </message>
    <message>
        <source>Tax (%)</source>
        <translation>Taxe (%)</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zentclient::TStatusForm</name>
    <message>
        <source>Job Status Information</source>
        <translation>Informations sur l’état du travail</translation>
    </message>
    <message>
        <source>Job printer@server:</source>
        <translation>imprimante@serveur du travail&#xa0;:</translation>
    </message>
    <message>
        <source>Job Id:</source>
        <translation>Numéro de travail&#xa0;:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Interroger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Communicating. Please wait...</source>
        <translation>Communication en cours. Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>zentclient::TUserForm</name>
    <message>
        <source>After 5 minutes</source>
        <translation>Dans 5 minutes</translation>
    </message>
    <message>
        <source>After 10 minutes</source>
        <translation>Dans 10 minutes</translation>
    </message>
    <message>
        <source>After 20 minutes</source>
        <translation>Dans 20 minutes</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Dans 1 heure</translation>
    </message>
    <message>
        <source>After 2 hours</source>
        <translation>Dans 2 heures</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Print document at a later time</source>
        <translation>Imprimer le document plus tard</translation>
    </message>
    <message>
        <source>&amp;Print !</source>
        <translation>&amp;Imprimer&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>&amp;E-mail</translation>
    </message>
    <message>
        <source>&amp;Html Export</source>
        <translation>Export &amp;HTML</translation>
    </message>
    <message>
        <source>&amp;Make this the default selection</source>
        <translation>Faire de ce choix la sélection par &amp;défaut</translation>
    </message>
    <message>
        <source>Print to:</source>
        <translation>Imprimer sur&#xa0;:</translation>
    </message>
    <message>
        <source>Get Printer Information</source>
        <translation>Obtenir les informations sur l’imprimante</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>Get Information about the document</source>
        <translation>Obtenir les informations sur le document</translation>
    </message>
    <message>
        <source>Set document Title</source>
        <translation>Définir le titre du document</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;GO !</source>
        <translation>&amp;GO !</translation>
    </message>
    <message>
        <source>Print now this document</source>
        <translation>Imprimer ce document maintenant</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Plus &amp;tard</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel this printout</source>
        <translation>Annuler cette impression</translation>
    </message>
    <message>
        <source>Email as:</source>
        <translation>Envoyer par e-mail en&#xa0;:</translation>
    </message>
    <message>
        <source>PNG image(s): absolute quality - varying size</source>
        <translation>Image(s) PNG&#xa0;: qualité parfaite - taille variable</translation>
    </message>
    <message>
        <source>JPG image(s): smaller size - loose quality</source>
        <translation>Image(s) JPG&#xa0;: taille réduite - qualité moindre</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Plus...</translation>
    </message>
    <message>
        <source>Co&amp;ntinue processing after email</source>
        <translation>&amp;Continuer le traitement après l’e-mail</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Enregistrer en&#xa0;:</translation>
    </message>
    <message>
        <source>Co&amp;ntinue processing after save</source>
        <translation>&amp;Continuer le traitement après l’enregistrement</translation>
    </message>
    <message>
        <source>Get Printer information</source>
        <translation>Obtenir les informations sur l’imprimante</translation>
    </message>
    <message>
        <source>Get list of Printers on server</source>
        <translation>Obtenir la liste des imprimantes du serveur</translation>
    </message>
    <message numerus="yes">
        <source>Print %1 pages to:</source>
        <extracomment>%1 is the number of pages.</extracomment>
        <translation>
            <numerusform>Imprimer %1 page sur&#xa0;:</numerusform>
            <numerusform>Imprimer %1 pages sur&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Print %1 pages x %2 copies to:</source>
        <extracomment>%1 is the number of pages, %2 the number of copies (2 or more).</extracomment>
        <translation>
            <numerusform>Imprimer %1 page x %2 copies sur&#xa0;:</numerusform>
            <numerusform>Imprimer %1 pages x %2 copies sur&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Zentrope: %1</source>
        <translation>Zentrope&#xa0;: %1</translation>
    </message>
    <message>
        <source>Zentrope: (no documents)</source>
        <translation>Zentrope&#xa0;: (aucun document)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>E-mail and HTML export</source>
        <translation>E-mail et export HTML</translation>
    </message>
    <message>
        <source>local export</source>
        <translation>export local</translation>
    </message>
    <message>
        <source>receipts</source>
        <translation>reçus</translation>
    </message>
    <message>
        <source>remembering addresses</source>
        <translation>mémorisation des adresses</translation>
    </message>
    <message>
        <source>Without selecting a specific printer, you can not see the page borders. Continue anyway ?</source>
        <translation>Sans choisir une imprimante précise, vous ne pouvez pas voir les bords de la page. Continuer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>The document does not say which paper it is for, so you can not see the page borders of the printer. Continue anyway ?</source>
        <translation>Le document n’indique pas pour quel papier il est prévu&#xa0;: vous ne pouvez donc pas voir les bords de page de l’imprimante. Continuer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>English char. only:</source>
        <translation>Caractères non accentués uniquement&#xa0;:</translation>
    </message>
    <message>
        <source>No selection!</source>
        <translation>Aucune sélection&#xa0;!</translation>
    </message>
    <message>
        <source>Local Export is not allowed!</source>
        <translation>L’export local n’est pas autorisé&#xa0;!</translation>
    </message>
    <message>
        <source>Could not get Session Id!</source>
        <translation>Impossible d’obtenir un numéro de session&#xa0;!</translation>
    </message>
    <message>
        <source>Could not initiate Authentication!</source>
        <translation>Impossible de lancer l’authentification&#xa0;!</translation>
    </message>
    <message>
        <source>There is nothing to display about this.</source>
        <translation>Il n’y a rien à afficher à ce sujet.</translation>
    </message>
    <message>
        <source>Printer Information</source>
        <translation>Informations sur l’imprimante</translation>
    </message>
    <message>
        <source>Could not communicate with server.</source>
        <translation>Impossible de communiquer avec le serveur.</translation>
    </message>
    <message>
        <source>No printers listed on server.</source>
        <translation>Aucune imprimante répertoriée sur le serveur.</translation>
    </message>
    <message>
        <source>Zentrope: Printers on %1</source>
        <translation>Zentrope&#xa0;: imprimantes de %1</translation>
    </message>
    <message>
        <source>Zentrope: Printer details on %1</source>
        <translation>Zentrope&#xa0;: détails des imprimantes de %1</translation>
    </message>
    <message>
        <source>Document Information</source>
        <translation>Informations sur le document</translation>
    </message>
    <message>
        <source>Save to Zentrope export file</source>
        <translation>Enregistrer dans un fichier d’export Zentrope</translation>
    </message>
    <message>
        <source>Zentrope export files (*.zte)</source>
        <translation>Fichiers d’export Zentrope (*.zte)</translation>
    </message>
    <message>
        <source>Save to HTML file</source>
        <translation>Enregistrer dans un fichier HTML</translation>
    </message>
    <message>
        <source>HTML file (*htm *html)</source>
        <translation>Fichiers HTML (*htm *html)</translation>
    </message>
</context>
<context>
    <name>zentclient::TZoomForm</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Taille d’origine</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50&#xa0;%</translation>
    </message>
    <message>
        <source>50% of original size</source>
        <translation>50&#xa0;% de la taille d’origine</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25&#xa0;%</translation>
    </message>
    <message>
        <source>25% of original size</source>
        <translation>25&#xa0;% de la taille d’origine</translation>
    </message>
    <message>
        <source>F/width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Fight in window width</source>
        <translation>Ajuster à la largeur de la fenêtre</translation>
    </message>
    <message>
        <source>F/height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Fit in window height</source>
        <translation>Ajuster à la hauteur de la fenêtre</translation>
    </message>
    <message>
        <source>No pages to view!</source>
        <translation>Aucune page à afficher&#xa0;!</translation>
    </message>
    <message>
        <source>Rendering page %1…</source>
        <translation>Rendu de la page %1…</translation>
    </message>
</context>
<context>
    <name>zsyncqt::TDetailsForm</name>
    <message>
        <source>File Details</source>
        <translation>Détails des fichiers</translation>
    </message>
    <message>
        <source>Remote File</source>
        <translation>Fichier distant</translation>
    </message>
    <message>
        <source>Remote Timestamp</source>
        <translation>Horodatage distant</translation>
    </message>
    <message>
        <source>Local File</source>
        <translation>Fichier local</translation>
    </message>
    <message>
        <source>Local Timestamp</source>
        <translation>Horodatage local</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Bytes size</source>
        <translation>Taille en octets</translation>
    </message>
    <message>
        <source>Ftp server: %1</source>
        <translation>Serveur FTP&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>zsyncqt::TProgressForm</name>
    <message>
        <source>Progress Form</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
</TS>
