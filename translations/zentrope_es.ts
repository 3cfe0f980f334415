<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Archive</name>
    <message>
        <source>&quot;%1&quot; was saved to an export file, not sent to a print server: no server knows its status.</source>
        <translation>«%1» se guardó en un archivo de exportación y no se envió a ningún servidor de impresión: ningún servidor conoce su estado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved to an export file on %2, not sent to a print server: no server knows its status.</source>
        <translation>«%1» se guardó en un archivo de exportación el %2 y no se envió a ningún servidor de impresión: ningún servidor conoce su estado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved to %2, not sent to a print server: no server knows its status.</source>
        <translation>«%1» se guardó en %2 y no se envió a ningún servidor de impresión: ningún servidor conoce su estado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved to %2 on %3, not sent to a print server: no server knows its status.</source>
        <translation>«%1» se guardó en %2 el %3 y no se envió a ningún servidor de impresión: ningún servidor conoce su estado.</translation>
    </message>
</context>
<context>
    <name>AuthDialogue</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Communication Failure</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Too many failed attempts!
You can no longer access this printer!</source>
        <translation>¡Demasiados intentos fallidos!
¡Ya no puede acceder a esta impresora!</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>¡Error de autenticación!</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>answered &quot;%1&quot;</source>
        <translation>respondió «%1»</translation>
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
        <translation>sin respuesta de %1 en %2</translation>
    </message>
    <message>
        <source>no connection to %1 within %2</source>
        <translation>sin conexión con %1 en %2</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>error</translation>
    </message>
    <message>
        <source>server %1 not found</source>
        <translation>no se encontró el servidor %1</translation>
    </message>
    <message>
        <source>server %1 could not be looked up: %2</source>
        <translation>no se pudo resolver el nombre del servidor %1: %2</translation>
    </message>
    <message>
        <source>the request to %1 was stopped</source>
        <translation>la solicitud a %1 se interrumpió</translation>
    </message>
    <message>
        <source>connection refused at %1</source>
        <translation>conexión rechazada por %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>sin conexión con %1: %2</translation>
    </message>
    <message>
        <source>%1 took none of the request for %2</source>
        <translation>%1 no aceptó nada de la solicitud durante %2</translation>
    </message>
    <message>
        <source>the connection to %1 broke while the request was sent: %2</source>
        <translation>la conexión con %1 se cortó al enviar la solicitud: %2</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>cerrada</translation>
    </message>
    <message>
        <source>%1 closed the connection without answering</source>
        <translation>%1 cerró la conexión sin responder</translation>
    </message>
    <message>
        <source>the connection to %1 broke before the answer: %2</source>
        <translation>la conexión con %1 se cortó antes de la respuesta: %2</translation>
    </message>
    <message>
        <source>the answer from %1 stopped for %2</source>
        <translation>la respuesta de %1 se detuvo durante %2</translation>
    </message>
    <message>
        <source>%1 closed the connection before its answer was complete</source>
        <translation>%1 cerró la conexión antes de completar su respuesta</translation>
    </message>
    <message>
        <source>the connection to %1 broke during the answer: %2</source>
        <translation>la conexión con %1 se cortó durante la respuesta: %2</translation>
    </message>
    <message>
        <source>no answer from %1</source>
        <translation>sin respuesta de %1</translation>
    </message>
</context>
<context>
    <name>EmailExport</name>
    <message>
        <source>xdg-email, which hands them to it, could not be started</source>
        <translation>no se pudo iniciar xdg-email, que es quien le entrega las páginas</translation>
    </message>
    <message>
        <source>xdg-email found no mail program (it returned 3)</source>
        <translation>xdg-email no encontró ningún programa de correo (devolvió 3)</translation>
    </message>
    <message>
        <source>the mail program did not start (xdg-email returned 4)</source>
        <translation>el programa de correo no se inició (xdg-email devolvió 4)</translation>
    </message>
    <message>
        <source>xdg-email returned %1</source>
        <translation>xdg-email devolvió %1</translation>
    </message>
    <message>
        <source>No mail program took the pages: %1.</source>
        <extracomment>%1 says why, as &quot;xdg-email found no mail program (it returned 3)&quot;.</extracomment>
        <translation>Ningún programa de correo recibió las páginas: %1.</translation>
    </message>
    <message>
        <source>They are saved in the folder
%1

To mail them, write a message in your mail program and attach %2 from that folder yourself.</source>
        <translation>Se han guardado en la carpeta
%1

Para enviarlas por correo electrónico, escriba un mensaje en su programa de correo y adjunte usted mismo %2 desde esa carpeta.</translation>
    </message>
    <message>
        <source>They are saved in the folder
%1

To mail them, write a message in your mail program and attach %2 to %3 from that folder yourself.</source>
        <translation>Se han guardado en la carpeta
%1

Para enviarlas por correo electrónico, escriba un mensaje en su programa de correo y adjunte usted mismo los archivos de %2 a %3 desde esa carpeta.</translation>
    </message>
    <message>
        <source>The folder is open on your desktop.</source>
        <translation>La carpeta está abierta en su escritorio.</translation>
    </message>
    <message>
        <source>The page images could not be saved into your documents folder either; the job stays in the queue.</source>
        <translation>Las imágenes de las páginas tampoco se pudieron guardar en su carpeta de documentos; el trabajo permanece en la cola.</translation>
    </message>
</context>
<context>
    <name>HtmlPage</name>
    <message>
        <source>Cannot open the page template %1: %2</source>
        <translation>No se puede abrir la plantilla de página %1: %2</translation>
    </message>
    <message>
        <source>The page template %1 is not a file.</source>
        <translation>La plantilla de página %1 no es un archivo.</translation>
    </message>
    <message>
        <source>Cannot read the page template %1: %2</source>
        <translation>No se puede leer la plantilla de página %1: %2</translation>
    </message>
</context>
<context>
    <name>ImportJob</name>
    <message>
        <source>mktemp() failed!</source>
        <translation>¡Error en mktemp()!</translation>
    </message>
    <message>
        <source>Dencryption failed!</source>
        <translation>¡Error al descifrar!</translation>
    </message>
    <message>
        <source>Failed to start dencryption process!</source>
        <translation>¡No se pudo iniciar el proceso de descifrado!</translation>
    </message>
    <message>
        <source>Failed to open TXT file!</source>
        <translation>¡No se pudo abrir el archivo TXT!</translation>
    </message>
    <message>
        <source>Failed to read from temp file!</source>
        <translation>¡No se pudo leer el archivo temporal!</translation>
    </message>
    <message>
        <source>Failed to update TXT file!</source>
        <translation>¡No se pudo actualizar el archivo TXT!</translation>
    </message>
    <message>
        <source>Failed to open GZ file!</source>
        <translation>¡No se pudo abrir el archivo GZ!</translation>
    </message>
    <message>
        <source>Failed to update GZ file!</source>
        <translation>¡No se pudo actualizar el archivo GZ!</translation>
    </message>
    <message>
        <source>Decompression failed!</source>
        <translation>¡Error al descomprimir!</translation>
    </message>
</context>
<context>
    <name>JobFiles</name>
    <message>
        <source>it is not archived</source>
        <translation>no se archiva</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a link, pipe or device): %2</source>
        <translation>%1 no es un archivo normal (es un enlace, una tubería o un dispositivo): %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user: %2</source>
        <translation>%1 pertenece a otro usuario: %2</translation>
    </message>
    <message>
        <source>it is not read as a job&apos;s description</source>
        <translation>no se lee como descripción de un trabajo</translation>
    </message>
    <message>
        <source>it is not taken in as a job</source>
        <translation>no se acepta como trabajo</translation>
    </message>
    <message>
        <source>its job is not queued</source>
        <translation>su trabajo no se pone en la cola</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>User input</source>
        <translation>Entrada del usuario</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Retenido</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>Cuanto antes</translation>
    </message>
    <message>
        <source>0 pending requests</source>
        <translation>0 solicitudes pendientes</translation>
    </message>
    <message numerus="yes">
        <source>%n pending request(s)</source>
        <translation>
            <numerusform>%n solicitud pendiente</numerusform>
            <numerusform>%n solicitudes pendientes</numerusform>
        </translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
</context>
<context>
    <name>JobNews</name>
    <message>
        <source>Job delivered</source>
        <translation>Trabajo entregado</translation>
    </message>
    <message>
        <source>Job exported</source>
        <translation>Trabajo exportado</translation>
    </message>
    <message>
        <source>Job not delivered</source>
        <translation>Trabajo no entregado</translation>
    </message>
    <message>
        <source>Job held</source>
        <translation>Trabajo retenido</translation>
    </message>
    <message>
        <source>New job</source>
        <translation>Trabajo nuevo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; delivered to %2, job id %3</source>
        <translation>«%1» entregado a %2, número de trabajo %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; saved to %2</source>
        <translation>«%1» guardado en %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not delivered to %2: %3. Next attempt at %4.</source>
        <extracomment>%3 is why, as &quot;the server did not answer&quot;; %4 a clock time.</extracomment>
        <translation>«%1» no se entregó a %2: %3. Próximo intento a las %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not delivered to %2: %3. Held until you choose Send now.</source>
        <extracomment>%3 is why, as &quot;the server refused the job: ...&quot;; &quot;Send now&quot; is the File menu&apos;s command.</extracomment>
        <translation>«%1» no se entregó a %2: %3. Retenido hasta que elija Enviar ahora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits for you to choose its printer.</source>
        <translation>«%1» espera a que elija su impresora.</translation>
    </message>
    <message>
        <source>the server did not answer</source>
        <translation>el servidor no respondió</translation>
    </message>
    <message>
        <source>the server did not answer: %1</source>
        <translation>el servidor no respondió: %1</translation>
    </message>
    <message>
        <source>the job could not be prepared for sending</source>
        <translation>no se pudo preparar el trabajo para el envío</translation>
    </message>
    <message>
        <source>the job&apos;s settings could not be sent</source>
        <translation>no se pudo enviar la configuración del trabajo</translation>
    </message>
    <message>
        <source>the server did not take the job: %1</source>
        <translation>el servidor no aceptó el trabajo: %1</translation>
    </message>
    <message>
        <source>the server did not take the job</source>
        <translation>el servidor no aceptó el trabajo</translation>
    </message>
    <message>
        <source>the delivery was not confirmed</source>
        <translation>la entrega no se confirmó</translation>
    </message>
    <message>
        <source>the server refused the job: %1 (%2)</source>
        <translation>el servidor rechazó el trabajo: %1 (%2)</translation>
    </message>
    <message>
        <source>the server refused the job: error %1</source>
        <translation>el servidor rechazó el trabajo: error %1</translation>
    </message>
    <message>
        <source>its transmission could not be started</source>
        <translation>no se pudo iniciar su transmisión</translation>
    </message>
</context>
<context>
    <name>JobStatus</name>
    <message>
        <source>Aborted</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <source>Sent To Printer</source>
        <translation>Enviado a la impresora</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reanudado</translation>
    </message>
    <message>
        <source>Unknown status (%1)</source>
        <translation>Estado desconocido (%1)</translation>
    </message>
    <message>
        <source>%1 answered 0, not a job&apos;s status</source>
        <translation>%1 respondió 0, que no es un estado de trabajo</translation>
    </message>
    <message>
        <source>Job %1: %2</source>
        <translation>Trabajo %1: %2</translation>
    </message>
</context>
<context>
    <name>LocalExport</name>
    <message>
        <source>Could not open file for writing!</source>
        <translation>¡No se pudo abrir el archivo para escribir!</translation>
    </message>
    <message>
        <source>Could not open TXT file for reading!</source>
        <translation>¡No se pudo abrir el archivo TXT para leer!</translation>
    </message>
    <message>
        <source>Could not open DATA file for reading!</source>
        <translation>¡No se pudo abrir el archivo DATA para leer!</translation>
    </message>
    <message>
        <source>Failed to write header!</source>
        <translation>¡No se pudo escribir la cabecera!</translation>
    </message>
    <message>
        <source>Failed to write TXT info!</source>
        <translation>¡No se pudo escribir la información TXT!</translation>
    </message>
    <message>
        <source>Failed to write DATA info!</source>
        <translation>¡No se pudo escribir la información DATA!</translation>
    </message>
    <message>
        <source>Failed to start encryption process!</source>
        <translation>¡No se pudo iniciar el proceso de cifrado!</translation>
    </message>
    <message>
        <source>Encryption failed!</source>
        <translation>¡Error al cifrar!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The PostScript processor produced no page images, so there is nothing to mail.</source>
        <translation>El procesador PostScript no generó imágenes de las páginas, así que no hay nada que enviar por correo electrónico.</translation>
    </message>
    <message>
        <source>You need specify a filename first!</source>
        <translation>¡Primero debe indicar un nombre de archivo!</translation>
    </message>
    <message>
        <source>Failed to open HTML file for write!</source>
        <translation>¡No se pudo abrir el archivo HTML para escribir!</translation>
    </message>
    <message>
        <source>The PostScript processor produced no page images, so there is nothing to export.</source>
        <translation>El procesador PostScript no generó imágenes de las páginas, así que no hay nada que exportar.</translation>
    </message>
    <message>
        <source>Result error. Maybe Job Id does not exist.</source>
        <translation>Error en el resultado. Puede que el número de trabajo no exista.</translation>
    </message>
    <message>
        <source>Printer does not exist or server does not respond!</source>
        <translation>¡La impresora no existe o el servidor no responde!</translation>
    </message>
    <message>
        <source>[Local Export]</source>
        <translation>[Exportación local]</translation>
    </message>
    <message>
        <source>printer@server[:port]</source>
        <translation>impresora@servidor[:puerto]</translation>
    </message>
    <message>
        <source>Incorrect printer address syntax.
Example: laser@printserver.example.com</source>
        <translation>La sintaxis de la dirección de impresora no es correcta.
Ejemplo: laser@printserver.example.com</translation>
    </message>
    <message>
        <source>Printer does not exist or does not respond!</source>
        <translation>¡La impresora no existe o no responde!</translation>
    </message>
    <message>
        <source>Could not parse printer data!</source>
        <translation>¡No se pudieron interpretar los datos de la impresora!</translation>
    </message>
    <message>
        <source>Registry operations failed!</source>
        <translation>¡Error en las operaciones del registro!</translation>
    </message>
    <message>
        <source>Registry save operations failed!</source>
        <translation>¡Error al guardar en el registro!</translation>
    </message>
    <message>
        <source>You must login as Administrator in order to be able to save your answer.</source>
        <translation>Debe identificarse como administrador para poder guardar su respuesta.</translation>
    </message>
    <message>
        <source>GetTempPath() failed!</source>
        <translation>¡Error en GetTempPath()!</translation>
    </message>
    <message>
        <source>Wait failed!</source>
        <translation>¡Error en la espera!</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Submited</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Session Id</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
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
        <source>72 dpi (smallest result)</source>
        <translation>72 ppp (resultado más pequeño)</translation>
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
        <translation>120 (vista perfecta)</translation>
    </message>
    <message>
        <source>Document pages in separate HTML files, with navigation</source>
        <translation>Páginas del documento en archivos HTML separados, con navegación</translation>
    </message>
    <message>
        <source>Document pages inside a frame, with frame navigator</source>
        <translation>Páginas del documento dentro de un marco, con navegador de marcos</translation>
    </message>
    <message>
        <source>All document pages into one HTML file</source>
        <translation>Todas las páginas del documento en un solo archivo HTML</translation>
    </message>
    <message>
        <source>Temp. working directory</source>
        <translation>Directorio de trabajo temporal</translation>
    </message>
    <message>
        <source>Base save directory</source>
        <translation>Directorio base de guardado</translation>
    </message>
    <message>
        <source>User save directory</source>
        <translation>Directorio de guardado del usuario</translation>
    </message>
    <message>
        <source>Postscript processor</source>
        <translation>Procesador PostScript</translation>
    </message>
    <message>
        <source>P/S processor color params.</source>
        <translation>Parám. del procesador P/S (color)</translation>
    </message>
    <message>
        <source>P/S processor b/w params.</source>
        <translation>Parám. del procesador P/S (b/n)</translation>
    </message>
    <message>
        <source>P/S proc. email color params.</source>
        <translation>Parám. del proc. P/S para correo (color)</translation>
    </message>
    <message>
        <source>P/S proc. email b/w params.</source>
        <translation>Parám. del proc. P/S para correo (b/n)</translation>
    </message>
    <message>
        <source>Email attachments resolution</source>
        <translation>Resolución de los adjuntos de correo</translation>
    </message>
    <message>
        <source>Html export resolution</source>
        <translation>Resolución de la exportación HTML</translation>
    </message>
    <message>
        <source>Html export disposition</source>
        <translation>Disposición de la exportación HTML</translation>
    </message>
    <message>
        <source>Client delay (milliseconds)</source>
        <translation>Retardo del cliente (milisegundos)</translation>
    </message>
    <message>
        <source>[Exit] enabled</source>
        <translation>Permitir [Salir]</translation>
    </message>
    <message>
        <source>[Email/Html Export] enabled</source>
        <translation>Permitir [Correo electrónico/Exportar HTML]</translation>
    </message>
    <message>
        <source>[Preview] enabled</source>
        <translation>Permitir [Vista previa]</translation>
    </message>
    <message>
        <source>[Later] enabled</source>
        <translation>Permitir [Más tarde]</translation>
    </message>
    <message>
        <source>Wants Receipt</source>
        <translation>Pedir recibo</translation>
    </message>
    <message>
        <source>[Tools] enabled</source>
        <translation>Permitir [Herramientas]</translation>
    </message>
    <message>
        <source>Allow local export</source>
        <translation>Permitir exportación local</translation>
    </message>
    <message>
        <source>Archive Documents</source>
        <translation>Archivar documentos</translation>
    </message>
    <message>
        <source>Read only Printer address</source>
        <translation>Dirección de impresora de solo lectura</translation>
    </message>
    <message>
        <source>Save last Request Address</source>
        <translation>Guardar la última dirección de solicitud</translation>
    </message>
    <message>
        <source>List of Request Addresses</source>
        <translation>Lista de direcciones de solicitud</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <source>Upkeep</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>You need to restart your computer for some changes to take effect.</source>
        <translation>Debe reiniciar el equipo para que algunos cambios surtan efecto.</translation>
    </message>
    <message>
        <source>Skipped: unsafe name</source>
        <translation>Omitido: nombre no seguro</translation>
    </message>
    <message>
        <source>Skipped: local link</source>
        <translation>Omitido: enlace local</translation>
    </message>
    <message>
        <source>Refused: outside the local root</source>
        <translation>Rechazado: fuera de la raíz local</translation>
    </message>
    <message>
        <source>Skipped: path too long</source>
        <translation>Omitido: ruta demasiado larga</translation>
    </message>
    <message>
        <source>Password sent without encryption: the server refused TLS.</source>
        <translation>Contraseña enviada sin cifrar: el servidor rechazó TLS.</translation>
    </message>
    <message>
        <source>The server refused TLS; with RequireEncryption=1 the password is not sent without it.</source>
        <translation>El servidor rechazó TLS; con RequireEncryption=1 la contraseña no se envía sin cifrado.</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <source>Cannot open %1: no program to show it was found on this computer (xdg-open with a web browser or file manager is needed).</source>
        <translation>No se puede abrir %1: no se encontró en este equipo ningún programa para mostrarlo (se necesita xdg-open con un navegador web o un gestor de archivos).</translation>
    </message>
</context>
<context>
    <name>PageTags</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Disponible:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Max. pages:</source>
        <translation>Máx. páginas:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Tamaño del papel:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Attendant&apos;s name:</source>
        <translation>Nombre del responsable:</translation>
    </message>
    <message>
        <source>Attendant&apos;s phone:</source>
        <translation>Teléfono del responsable:</translation>
    </message>
    <message>
        <source>Attendant&apos;s email:</source>
        <translation>Correo electrónico del responsable:</translation>
    </message>
    <message>
        <source>Paper dimensions(mm):</source>
        <translation>Dimensiones del papel (mm):</translation>
    </message>
    <message>
        <source>Margins(mm):</source>
        <translation>Márgenes (mm):</translation>
    </message>
    <message>
        <source>left=%1 right=%2 top=%3 bottom=%4</source>
        <translation>izquierdo=%1 derecho=%2 superior=%3 inferior=%4</translation>
    </message>
</context>
<context>
    <name>PaperSize</name>
    <message>
        <source>Letter, 8 1/2 x 11&apos;</source>
        <translation>Carta, 8 1/2 x 11&apos;</translation>
    </message>
    <message>
        <source>Letter Small, 8 1/2 x11&apos;</source>
        <translation>Carta pequeña, 8 1/2 x11&apos;</translation>
    </message>
    <message>
        <source>Tabloid, 11x17&apos;</source>
        <translation>Tabloide, 11x17&apos;</translation>
    </message>
    <message>
        <source>Ledger, 17x11&apos;</source>
        <translation>Ledger, 17x11&apos;</translation>
    </message>
    <message>
        <source>Legal, 8 1/2 x14&apos;</source>
        <translation>Legal, 8 1/2 x14&apos;</translation>
    </message>
    <message>
        <source>Statement, 5 1/2 x8 1/2&apos;</source>
        <translation>Media carta, 5 1/2 x8 1/2&apos;</translation>
    </message>
    <message>
        <source>Executive, 7 1/4 x10 1/2&apos;</source>
        <translation>Ejecutivo, 7 1/4 x10 1/2&apos;</translation>
    </message>
    <message>
        <source>A3, 297x420mm</source>
        <translation>A3, 297x420mm</translation>
    </message>
    <message>
        <source>A4, 210x297mm</source>
        <translation>A4, 210x297mm</translation>
    </message>
    <message>
        <source>A4 small, 210x297mm</source>
        <translation>A4 pequeño, 210x297mm</translation>
    </message>
    <message>
        <source>A5, 148x210mm</source>
        <translation>A5, 148x210mm</translation>
    </message>
    <message>
        <source>B4, 250x354mm</source>
        <translation>B4, 250x354mm</translation>
    </message>
    <message>
        <source>B5, 182x257mm</source>
        <translation>B5, 182x257mm</translation>
    </message>
    <message>
        <source>Folio, 8 1/2 x13&apos;</source>
        <translation>Folio, 8 1/2 x13&apos;</translation>
    </message>
    <message>
        <source>Quarto, 215x275mm</source>
        <translation>Cuarto, 215x275mm</translation>
    </message>
    <message>
        <source>10x14&apos;</source>
        <translation>10x14&apos;</translation>
    </message>
    <message>
        <source>11x17&apos;</source>
        <translation>11x17&apos;</translation>
    </message>
    <message>
        <source>Note, 8 1/2 x11&apos;</source>
        <translation>Nota, 8 1/2 x11&apos;</translation>
    </message>
    <message>
        <source>#9 Envelope, 3 7/8 x8 7/8&apos;</source>
        <translation>Sobre n.º 9, 3 7/8 x8 7/8&apos;</translation>
    </message>
    <message>
        <source>#10 Envelope, 4 1/8 x9 1/2&apos;</source>
        <translation>Sobre n.º 10, 4 1/8 x9 1/2&apos;</translation>
    </message>
    <message>
        <source>#11 Envelope, 4 1/2 x10 3/8&apos;</source>
        <translation>Sobre n.º 11, 4 1/2 x10 3/8&apos;</translation>
    </message>
    <message>
        <source>#12 Envelope, 4 3/4 x11&apos;</source>
        <translation>Sobre n.º 12, 4 3/4 x11&apos;</translation>
    </message>
    <message>
        <source>#14 Envelope, 5x11 1/2&apos;</source>
        <translation>Sobre n.º 14, 5x11 1/2&apos;</translation>
    </message>
    <message>
        <source>C Sheet, 17x22&apos;</source>
        <translation>Hoja C, 17x22&apos;</translation>
    </message>
    <message>
        <source>D Sheet, 22x34&apos;</source>
        <translation>Hoja D, 22x34&apos;</translation>
    </message>
    <message>
        <source>E Sheet, 34x44&apos;</source>
        <translation>Hoja E, 34x44&apos;</translation>
    </message>
    <message>
        <source>DL Envelope, 110x220mm</source>
        <translation>Sobre DL, 110x220mm</translation>
    </message>
    <message>
        <source>C5 Envelope, 162x229mm</source>
        <translation>Sobre C5, 162x229mm</translation>
    </message>
    <message>
        <source>C3 Envelope,  324x458mm</source>
        <translation>Sobre C3,  324x458mm</translation>
    </message>
    <message>
        <source>C4 Envelope,  229x324mm</source>
        <translation>Sobre C4,  229x324mm</translation>
    </message>
    <message>
        <source>C6 Envelope,  114x162-millimeters</source>
        <translation>Sobre C6,  114x162mm</translation>
    </message>
    <message>
        <source>C65 Envelope, 114x229mm</source>
        <translation>Sobre C65, 114x229mm</translation>
    </message>
    <message>
        <source>B4 Envelope,  250x353mm</source>
        <translation>Sobre B4,  250x353mm</translation>
    </message>
    <message>
        <source>B5 Envelope,  176x250mm</source>
        <translation>Sobre B5,  176x250mm</translation>
    </message>
    <message>
        <source>B6 Envelope,  176x125mm</source>
        <translation>Sobre B6,  176x125mm</translation>
    </message>
    <message>
        <source>Italy Envelope, 110x230mm</source>
        <translation>Sobre Italia, 110x230mm</translation>
    </message>
    <message>
        <source>Monarch Envelope, 3 7/8 x 7 1/2&apos;</source>
        <translation>Sobre Monarch, 3 7/8 x 7 1/2&apos;</translation>
    </message>
    <message>
        <source>6 3/4 Envelope, 3 5/8 x6 1/2&apos;</source>
        <translation>Sobre 6 3/4, 3 5/8 x6 1/2&apos;</translation>
    </message>
    <message>
        <source>US Std Fanfold, 14 7/8 x11&apos;</source>
        <translation>Papel continuo estándar EE. UU., 14 7/8 x11&apos;</translation>
    </message>
    <message>
        <source>German Std Fanfold, 8 1/2 x12&apos;</source>
        <translation>Papel continuo estándar alemán, 8 1/2 x12&apos;</translation>
    </message>
    <message>
        <source>German Legal Fanfold, 8 1/2 x13&apos;</source>
        <translation>Papel continuo legal alemán, 8 1/2 x13&apos;</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>&quot;%1&quot; must be a directory&apos;s full path, beginning with /, not &quot;%2&quot;. Nothing was saved.</source>
        <translation>«%1» debe ser la ruta completa de un directorio, que empiece por /, no «%2». No se guardó nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from 0 to 9999, not &quot;%2&quot;. Nothing was saved.</source>
        <translation>«%1» debe ser un número de 0 a 9999, no «%2». No se guardó nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be one of the entries of its list, not &quot;%2&quot;. Nothing was saved.</source>
        <translation>«%1» debe ser una de las entradas de su lista, no «%2». No se guardó nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, not &quot;%3&quot;. Nothing was saved.</source>
        <translation>«%1» debe ser %2, no «%3». No se guardó nada.</translation>
    </message>
</context>
<context>
    <name>PrinterCheck</name>
    <message>
        <source>Printer is not available!</source>
        <translation>¡La impresora no está disponible!</translation>
    </message>
    <message>
        <source>Requested job pages exceed printer&apos;s maximum.</source>
        <translation>Las páginas del trabajo superan el máximo de la impresora.</translation>
    </message>
    <message>
        <source>Requested paper size (%1) does not match printer&apos;s (%2)!</source>
        <translation>¡El tamaño del papel solicitado (%1) no coincide con el de la impresora (%2)!</translation>
    </message>
    <message>
        <source>Printer does not support colour! Continue?</source>
        <translation>¡La impresora no admite color! ¿Desea continuar?</translation>
    </message>
    <message>
        <source>%1 sent no description of printer %2</source>
        <translation>%1 no envió ninguna descripción de la impresora %2</translation>
    </message>
    <message>
        <source>Server - Client version number mismatch!<byte value="xd"/>
Please get newer version.</source>
        <translation>¡Las versiones del servidor y del cliente no coinciden!</translation>
    </message>
</context>
<context>
    <name>PrinterInstall</name>
    <message>
        <source>Only the Administrator can run this option!</source>
        <translation>¡Solo el administrador puede ejecutar esta opción!</translation>
    </message>
    <message>
        <source>Zentrope driver not in system!</source>
        <translation>¡El controlador de Zentrope no está en el sistema!</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>warning: [%1] %2</source>
        <translation>advertencia: [%1] %2</translation>
    </message>
    <message>
        <source>info: [%1] %2</source>
        <translation>información: [%1] %2</translation>
    </message>
    <message>
        <source>error: [%1] %2</source>
        <translation>error: [%1] %2</translation>
    </message>
    <message>
        <source>question: [%1] %2</source>
        <translation>pregunta: [%1] %2</translation>
    </message>
    <message>
        <source>(no terminal: answered No)</source>
        <translation>(sin terminal: se respondió No)</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The PostScript processor needed more than the %1 MiB of memory one rendering may use (PSMemoryLimit) and was stopped: only the pages it finished are there.</source>
        <translation>El procesador PostScript necesitó más de los %1 MiB de memoria que puede usar cada procesamiento (PSMemoryLimit) y se detuvo: solo están las páginas que llegó a terminar.</translation>
    </message>
    <message>
        <source>The PostScript processor worked for more than the %1 seconds of processor time one rendering may use (PSTimeLimit) and was stopped: only the pages it finished are there.</source>
        <translation>El procesador PostScript trabajó más de los %1 segundos de tiempo de procesador que puede usar cada procesamiento (PSTimeLimit) y se detuvo: solo están las páginas que llegó a terminar.</translation>
    </message>
</context>
<context>
    <name>ServerRequest</name>
    <message>
        <source>no answer from %1</source>
        <translation>sin respuesta de %1</translation>
    </message>
    <message>
        <source>%1 answered: error %2</source>
        <translation>%1 respondió: error %2</translation>
    </message>
    <message>
        <source>%1 answered: %2 (error %3)</source>
        <translation>%1 respondió: %2 (error %3)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not get user name.</source>
        <translation>No se pudo obtener el nombre de usuario.</translation>
    </message>
    <message>
        <source>your login name is unknown: print jobs cannot reach you</source>
        <translation>se desconoce su nombre de usuario: los trabajos de impresión no pueden llegarle</translation>
    </message>
    <message>
        <source>your job directory in %1 is made when you first print to Zentrope (%2)</source>
        <translation>su directorio de trabajos en %1 se crea la primera vez que imprima en Zentrope (%2)</translation>
    </message>
    <message>
        <source>print jobs cannot reach you: %1</source>
        <translation>los trabajos de impresión no pueden llegarle: %1</translation>
    </message>
    <message>
        <source>your save directory in %1 is made when you first print to Zentrope; until then nothing is archived (%2)</source>
        <translation>su directorio de guardado en %1 se crea la primera vez que imprima en Zentrope; hasta entonces no se archiva nada (%2)</translation>
    </message>
    <message>
        <source>nothing is archived: %1</source>
        <translation>no se archiva nada: %1</translation>
    </message>
</context>
<context>
    <name>ShellServices</name>
    <message>
        <source>Zentrope export files (%1)</source>
        <translation>Archivos de exportación de Zentrope (%1)</translation>
    </message>
</context>
<context>
    <name>StartupCheck</name>
    <message>
        <source>Port [%1] not found. Need to install it!<byte value="xd"/>
Continue application loading ?</source>
        <translation>No se encontró el puerto [%1]. ¡Hay que instalarlo!</translation>
    </message>
</context>
<context>
    <name>SwitchedOff</name>
    <message>
        <source>Switched off by an administrator (setting %1 in %2).</source>
        <translation>Desactivado por un administrador (opción %1 de %2).</translation>
    </message>
    <message>
        <source>Switched off by an administrator: %1 (settings %2 in %3).</source>
        <translation>Desactivado por un administrador: %1 (opciones %2 de %3).</translation>
    </message>
    <message>
        <source>Switched off by an administrator: %1 (setting %2 in %3).</source>
        <translation>Desactivado por un administrador: %1 (opción %2 de %3).</translation>
    </message>
</context>
<context>
    <name>TargetDevice</name>
    <message>
        <source>the document does not say which paper it is for</source>
        <translation>el documento no indica para qué papel es</translation>
    </message>
    <message>
        <source>%1 sent a description of printer %2 that cannot be read</source>
        <translation>%1 envió una descripción de la impresora %2 que no se puede leer</translation>
    </message>
    <message>
        <source>the printer prints on %1, the document is on %2</source>
        <translation>la impresora imprime en %1 y el documento está en %2</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>RequireEncryption in [Ftp] must be 0 or 1, not &quot;%1&quot;.</source>
        <translation>RequireEncryption en [Ftp] debe ser 0 o 1, no «%1».</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Refused to write %1: a directory on its way is a link.</source>
        <translation>Se rechazó escribir %1: un directorio de su ruta es un enlace.</translation>
    </message>
    <message>
        <source>Copy for %1 failed. Error %2</source>
        <translation>No se pudo copiar %1. Error %2</translation>
    </message>
    <message>
        <source>Failed to open registry RunOnce key.</source>
        <translation>No se pudo abrir la clave RunOnce del registro.</translation>
    </message>
    <message>
        <source>Failed to update registry RunOnce key.</source>
        <translation>No se pudo actualizar la clave RunOnce del registro.</translation>
    </message>
    <message>
        <source>Failed to add registry RunOnce subkey.</source>
        <translation>No se pudo añadir la subclave RunOnce del registro.</translation>
    </message>
    <message>
        <source>No more handles could be generated at this time.</source>
        <translation>No se pueden generar más identificadores en este momento.</translation>
    </message>
    <message>
        <source>The request has timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>The URL is invalid.</source>
        <translation>La URL no es válida.</translation>
    </message>
    <message>
        <source>The URL scheme could not be recognized, or is not supported.</source>
        <translation>No se reconoce el esquema de la URL o no es compatible.</translation>
    </message>
    <message>
        <source>The server name could not be resolved.</source>
        <translation>No se pudo resolver el nombre del servidor.</translation>
    </message>
    <message>
        <source>The operation was canceled, usually because the handle on which the request was operating was closed before the operation completed.</source>
        <translation>Se canceló la operación, normalmente porque el identificador con el que trabajaba la solicitud se cerró antes de que terminara la operación.</translation>
    </message>
    <message>
        <source>The attempt to connect to the server failed.</source>
        <translation>No se pudo conectar con el servidor.</translation>
    </message>
    <message>
        <source>The connection with the server has been terminated.</source>
        <translation>Se interrumpió la conexión con el servidor.</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Error del sistema %1</translation>
    </message>
    <message>
        <source>Not existing</source>
        <translation>No existe</translation>
    </message>
    <message>
        <source>Server not specified.</source>
        <translation>No se indicó ningún servidor.</translation>
    </message>
    <message>
        <source>No data to match.</source>
        <translation>No hay datos que comparar.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Servidor: %1</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Retrieving list of files...</source>
        <translation>Obteniendo la lista de archivos...</translation>
    </message>
    <message>
        <source>Update stopped</source>
        <translation>Actualización detenida</translation>
    </message>
    <message>
        <source>Done. %1</source>
        <translation>Terminado. %1</translation>
    </message>
    <message>
        <source>Current dir.=%1</source>
        <translation>Dir. actual=%1</translation>
    </message>
    <message>
        <source>The listing of %1 is larger than %2 bytes; the update stops.</source>
        <translation>La lista de %1 ocupa más de %2 bytes; la actualización se detiene.</translation>
    </message>
    <message>
        <source>To be updated</source>
        <translation>Por actualizar</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Al día</translation>
    </message>
    <message>
        <source>GetTempPath() failed.</source>
        <translation>Error en GetTempPath().</translation>
    </message>
    <message numerus="yes">
        <source>Synchronizing %n files, %1 bytes</source>
        <translation>
            <numerusform>Sincronizando %n archivo, %1 bytes</numerusform>
            <numerusform>Sincronizando %n archivos, %1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>GetTempFileName() failed.</source>
        <translation>Error en GetTempFileName().</translation>
    </message>
    <message>
        <source>CreateFile(TEMP) failed.</source>
        <translation>Error en CreateFile(TEMP).</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Actualizando...</translation>
    </message>
    <message numerus="yes">
        <source>Got %n files, %1 bytes.</source>
        <translation>
            <numerusform>Recibido %n archivo, %1 bytes.</numerusform>
            <numerusform>Recibidos %n archivos, %1 bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Got %1 bytes...</source>
        <translation>Recibidos %1 bytes...</translation>
    </message>
    <message>
        <source>Refused: more than the %1 bytes announced</source>
        <translation>Rechazado: más de los %1 bytes anunciados</translation>
    </message>
    <message>
        <source>Download of %1 stopped: the server sent more than the %2 bytes it announced. Nothing of it was kept.</source>
        <translation>Se detuvo la descarga de %1: el servidor envió más de los %2 bytes que había anunciado. No se conservó nada de ella.</translation>
    </message>
    <message>
        <source>Refused: more than %1 bytes, no size announced</source>
        <translation>Rechazado: más de %1 bytes, sin tamaño anunciado</translation>
    </message>
    <message>
        <source>Download of %1 stopped: the server announced no size and sent more than %2 bytes. Nothing of it was kept.</source>
        <translation>Se detuvo la descarga de %1: el servidor no anunció ningún tamaño y envió más de %2 bytes. No se conservó nada de ella.</translation>
    </message>
</context>
<context>
    <name>UploadProgress</name>
    <message>
        <source>Sending &quot;%1&quot;: %2 % of %3 MB</source>
        <translation>Enviando «%1»: %2 % de %3 MB</translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot;: %2 % of %3 MB, %4 MB/s</source>
        <translation>Enviando «%1»: %2 % de %3 MB, %4 MB/s</translation>
    </message>
</context>
<context>
    <name>Zentctl</name>
    <message>
        <source>&apos;archive list&apos; takes only --sort COLUMN</source>
        <translation>&apos;archive list&apos; solo admite --sort COLUMN</translation>
    </message>
    <message>
        <source>&apos;archive list&apos;: no column %1</source>
        <translation>&apos;archive list&apos;: no existe la columna %1</translation>
    </message>
    <message>
        <source>%1 is no archived job</source>
        <translation>%1 no es un trabajo archivado</translation>
    </message>
    <message>
        <source>Data is not available: %1</source>
        <translation>Los datos no están disponibles: %1</translation>
    </message>
    <message>
        <source>every job number of %1 is taken</source>
        <translation>todos los números de trabajo de %1 están ocupados</translation>
    </message>
    <message>
        <source>%1 could not be put back into %2</source>
        <translation>no se pudo devolver %1 a %2</translation>
    </message>
    <message>
        <source>&apos;archive&apos; needs list, resubmit or delete</source>
        <translation>&apos;archive&apos; necesita list, resubmit o delete</translation>
    </message>
    <message>
        <source>&apos;archive %1&apos; needs the base names of jobs</source>
        <translation>&apos;archive %1&apos; necesita los nombres base de los trabajos</translation>
    </message>
    <message>
        <source>the working directory %1 cannot be made</source>
        <translation>no se puede crear el directorio de trabajo %1</translation>
    </message>
    <message>
        <source>&apos;archive&apos;: unknown action %1</source>
        <translation>&apos;archive&apos;: acción desconocida %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 needs a value</source>
        <translation>&apos;%1&apos;: %2 necesita un valor</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a whole number, not &apos;%2&apos;</source>
        <translation>&apos;%1&apos; necesita un número entero, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;--color&apos; is 0 or 1</source>
        <translation>&apos;--color&apos; es 0 o 1</translation>
    </message>
    <message>
        <source>&apos;--disposition&apos; is 0, 1 or 2</source>
        <translation>&apos;--disposition&apos; es 0, 1 o 2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: unknown option %2</source>
        <translation>&apos;%1&apos;: opción desconocida %2</translation>
    </message>
    <message>
        <source>&apos;export-html&apos; needs a PostScript file and a target file</source>
        <translation>&apos;export-html&apos; necesita un archivo PostScript y un archivo de destino</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs --pages N</source>
        <translation>&apos;%1&apos; necesita --pages N</translation>
    </message>
    <message>
        <source>no file %1</source>
        <translation>no existe el archivo %1</translation>
    </message>
    <message>
        <source>no directory %1</source>
        <translation>no existe el directorio %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: --type needs a number from 0 to 5</source>
        <translation>&apos;%1&apos;: --type necesita un número de 0 a 5</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: transport type &apos;%2&apos; is not a number from 0 to 5</source>
        <translation>&apos;%1&apos;: el tipo de transporte &apos;%2&apos; no es un número de 0 a 5</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs --type N, an input file and an output file</source>
        <translation>&apos;%1&apos; necesita --type N, un archivo de entrada y un archivo de salida</translation>
    </message>
    <message>
        <source>cannot pack %1 into %2: %3</source>
        <translation>no se puede empaquetar %1 en %2: %3</translation>
    </message>
    <message>
        <source>cannot unpack %1 into %2: %3</source>
        <translation>no se puede desempaquetar %1 en %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1: %2 bytes</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 needs a whole number, not &apos;%3&apos;</source>
        <translation>&apos;%1&apos;: %2 necesita un número entero, no &apos;%3&apos;</translation>
    </message>
    <message>
        <source>&apos;print&apos; needs a file and an address (printer@server[:port])</source>
        <translation>&apos;print&apos; necesita un archivo y una dirección (impresora@servidor[:puerto])</translation>
    </message>
    <message>
        <source>%1 Yes (--yes)</source>
        <translation>%1 Sí (--yes)</translation>
    </message>
    <message>
        <source>%1 No (answer it with --yes)</source>
        <translation>%1 No (para responder Sí, use --yes)</translation>
    </message>
    <message>
        <source>not delivered</source>
        <translation>no entregado</translation>
    </message>
    <message>
        <source>it answered %1 instead of the session</source>
        <translation>respondió %1 en lugar de la sesión</translation>
    </message>
    <message>
        <source>no answer from %1</source>
        <translation>sin respuesta de %1</translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <translation>%1 (error %2)</translation>
    </message>
    <message>
        <source>printer %1 names authentication methods without their charges</source>
        <translation>la impresora %1 indica métodos de autenticación sin sus importes</translation>
    </message>
    <message>
        <source>printer %1 offers %2: choose one with --auth</source>
        <translation>la impresora %1 ofrece %2: elija uno con --auth</translation>
    </message>
    <message>
        <source>printer %1 does not offer &apos;%2&apos; (it offers %3)</source>
        <translation>la impresora %1 no ofrece &apos;%2&apos; (ofrece %3)</translation>
    </message>
    <message>
        <source>charge: %1 %2 + tax %3</source>
        <translation>importe: %1 %2 + impuesto %3</translation>
    </message>
    <message>
        <source>printer %1 asks for an interactive authentication step (method %2); send this job from the client</source>
        <translation>la impresora %1 pide un paso de autenticación interactivo (método %2); envíe este trabajo desde el cliente</translation>
    </message>
    <message>
        <source>printer %1 refused the authentication (method %2)</source>
        <translation>la impresora %1 rechazó la autenticación (método %2)</translation>
    </message>
    <message>
        <source>cannot make a working directory in %1: %2</source>
        <translation>no se puede crear un directorio de trabajo en %1: %2</translation>
    </message>
    <message>
        <source>cannot take %1: %2</source>
        <translation>no se puede tomar %1: %2</translation>
    </message>
    <message>
        <source>cannot read the job back</source>
        <translation>no se puede volver a leer el trabajo</translation>
    </message>
    <message>
        <source>Could not get Session Id!</source>
        <translation>¡No se pudo obtener el Id. de sesión!</translation>
    </message>
    <message>
        <source>cannot start the transmission</source>
        <translation>no se puede iniciar la transmisión</translation>
    </message>
    <message>
        <source>the server did not take the job: %1</source>
        <translation>el servidor no aceptó el trabajo: %1</translation>
    </message>
    <message>
        <source>delivered %1 to %2@%3 (session %4, %5 bytes packed)</source>
        <translation>%1 entregado a %2@%3 (sesión %4, %5 bytes empaquetados)</translation>
    </message>
    <message>
        <source>port %1 present</source>
        <translation>puerto %1 presente</translation>
    </message>
    <message>
        <source>port %1 missing</source>
        <translation>falta el puerto %1</translation>
    </message>
    <message>
        <source>printer %1 missing</source>
        <translation>falta la impresora %1</translation>
    </message>
    <message>
        <source>printer %1 present, on no port</source>
        <translation>impresora %1 presente, sin puerto</translation>
    </message>
    <message>
        <source>printer %1 present, on %2</source>
        <translation>impresora %1 presente, en %2</translation>
    </message>
    <message>
        <source>&apos;printer&apos; needs install, remove, remove-port or status</source>
        <translation>&apos;printer&apos; necesita install, remove, remove-port o status</translation>
    </message>
    <message>
        <source>the print system (CUPS) does not answer; is cupsd running?</source>
        <translation>el sistema de impresión (CUPS) no responde; ¿se está ejecutando cupsd?</translation>
    </message>
    <message>
        <source>&apos;queue&apos;: unknown argument %1</source>
        <translation>&apos;queue&apos;: argumento desconocido %1</translation>
    </message>
    <message>
        <source>&apos;queue&apos;: --dir needs a directory</source>
        <translation>&apos;queue&apos;: --dir necesita un directorio</translation>
    </message>
    <message>
        <source>no working directory: FirstTempDir is not set; give --dir DIR</source>
        <translation>no hay directorio de trabajo: FirstTempDir no está definido; indique --dir DIR</translation>
    </message>
    <message>
        <source>no job directory of yours in %1: %2</source>
        <translation>no tiene ningún directorio de trabajos en %1: %2</translation>
    </message>
    <message>
        <source>the working directory %1 does not exist</source>
        <translation>el directorio de trabajo %1 no existe</translation>
    </message>
    <message>
        <source>reg: &apos;%1&apos; is not a key path (names separated by single backslashes)</source>
        <translation>reg: &apos;%1&apos; no es una ruta de clave (nombres separados por barras invertidas simples)</translation>
    </message>
    <message>
        <source>no key %1</source>
        <translation>no existe la clave %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1 in %2: %3</source>
        <translation>no se puede escribir %1 en %2: %3</translation>
    </message>
    <message>
        <source>no value &quot;%1&quot; in %2</source>
        <translation>no existe el valor «%1» en %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a dword (decimal or 0x hex, at most 0xffffffff)</source>
        <translation>&apos;%1&apos; no es un dword (decimal o hexadecimal con 0x, como máximo 0xffffffff)</translation>
    </message>
    <message>
        <source>reg: unknown option &apos;%1&apos;</source>
        <translation>reg: opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>reg: no action given (get, set, delete or list)</source>
        <translation>reg: no se indicó ninguna acción (get, set, delete o list)</translation>
    </message>
    <message>
        <source>reg: unknown action &apos;%1&apos; (get, set, delete or list)</source>
        <translation>reg: acción desconocida &apos;%1&apos; (get, set, delete o list)</translation>
    </message>
    <message>
        <source>reg %1 takes %2</source>
        <translation>reg %1 admite %2</translation>
    </message>
    <message>
        <source>reg: --dword only applies to set</source>
        <translation>reg: --dword solo se aplica a set</translation>
    </message>
    <message>
        <source>reg: names and values must be one line</source>
        <translation>reg: los nombres y los valores deben ocupar una sola línea</translation>
    </message>
    <message>
        <source>reg: unknown hive &apos;%1&apos; (HKLM, HKCU, machine or user)</source>
        <translation>reg: rama desconocida &apos;%1&apos; (HKLM, HKCU, machine o user)</translation>
    </message>
    <message>
        <source>&apos;--dpi&apos; must be above 0</source>
        <translation>&apos;--dpi&apos; debe ser mayor que 0</translation>
    </message>
    <message>
        <source>&apos;--color&apos; is 0 or 1, not &apos;%1&apos;</source>
        <translation>&apos;--color&apos; es 0 o 1, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;render&apos; needs one PostScript file</source>
        <translation>&apos;render&apos; necesita un archivo PostScript</translation>
    </message>
    <message>
        <source>&apos;render&apos; needs --out PREFIX</source>
        <translation>&apos;render&apos; necesita --out PREFIX</translation>
    </message>
    <message>
        <source>&apos;--dpi&apos; does not apply to bmp: the preview renders at 120 dpi</source>
        <translation>&apos;--dpi&apos; no se aplica a bmp: la vista previa se genera a 120 ppp</translation>
    </message>
    <message>
        <source>&apos;--format&apos; is bmp, png or jpeg</source>
        <translation>&apos;--format&apos; es bmp, png o jpeg</translation>
    </message>
    <message numerus="yes">
        <source>the processor produced %1 of %n pages</source>
        <translation>
            <numerusform>el procesador generó %1 de %n página</numerusform>
            <numerusform>el procesador generó %1 de %n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a value</source>
        <translation>&apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>--transport: &quot;%1&quot; is not 0 to 5</source>
        <translation>--transport: «%1» no está entre 0 y 5</translation>
    </message>
    <message>
        <source>--session: &quot;%1&quot; is not a 32-bit number</source>
        <translation>--session: «%1» no es un número de 32 bits</translation>
    </message>
    <message>
        <source>--delay: &quot;%1&quot; is not a number of milliseconds</source>
        <translation>--delay: «%1» no es un número de milisegundos</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;send&apos; needs COMMAND, DATA and ADDRESS</source>
        <translation>&apos;send&apos; necesita COMMAND, DATA y ADDRESS</translation>
    </message>
    <message>
        <source>only an administrator can change the machine settings: it takes write access to %1</source>
        <translation>solo un administrador puede cambiar la configuración del equipo: requiere acceso de escritura a %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>skipped unreadable setting: %1</source>
        <translation>se omitió una opción ilegible: %1</translation>
    </message>
    <message>
        <source>the working or user save directory cannot be created</source>
        <translation>no se puede crear el directorio de trabajo o el directorio de guardado del usuario</translation>
    </message>
    <message>
        <source>added %1</source>
        <translation>se añadió %1</translation>
    </message>
    <message>
        <source>&apos;settings&apos; takes nothing, &apos;complete&apos; or &apos;default&apos;</source>
        <translation>&apos;settings&apos; se usa sin argumentos, con &apos;complete&apos; o con &apos;default&apos;</translation>
    </message>
    <message>
        <source>&apos;spool&apos; needs migrate</source>
        <translation>&apos;spool&apos; necesita migrate</translation>
    </message>
    <message>
        <source>spool migrate gives jobs to their users: only root can</source>
        <translation>spool migrate entrega los trabajos a sus usuarios: solo root puede hacerlo</translation>
    </message>
    <message>
        <source>no working directory: FirstTempDir is not set</source>
        <translation>no hay directorio de trabajo: FirstTempDir no está definido</translation>
    </message>
    <message>
        <source>the working directory %1 is not root&apos;s alone: %2</source>
        <translation>el directorio de trabajo %1 no pertenece solo a root: %2</translation>
    </message>
    <message>
        <source>&apos;status&apos; needs PRINTER@SERVER[:PORT] and JOBID</source>
        <translation>&apos;status&apos; necesita PRINTER@SERVER[:PORT] y JOBID</translation>
    </message>
    <message>
        <source>&apos;submit&apos; takes one file</source>
        <translation>&apos;submit&apos; admite un solo archivo</translation>
    </message>
    <message>
        <source>&apos;submit&apos; needs a file</source>
        <translation>&apos;submit&apos; necesita un archivo</translation>
    </message>
    <message>
        <source>all job numbers from 1 to %1 are taken</source>
        <translation>todos los números de trabajo del 1 al %1 están ocupados</translation>
    </message>
    <message>
        <source>cannot submit %1: %2</source>
        <translation>no se puede enviar %1: %2</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>&apos;update&apos; takes only --ini FILE</source>
        <translation>&apos;update&apos; solo admite --ini FILE</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>advertencia: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files replaced</source>
        <translation>
            <numerusform>se reemplazaron %1 de %n archivo</numerusform>
            <numerusform>se reemplazaron %1 de %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>(complete: every machine setting missing gets its default; default: the Preferences&apos; Default then Save)</source>
        <translation>(complete: cada opción del equipo que falte recibe su valor predeterminado; default: Predeterminado y después Guardar en Preferencias)</translation>
    </message>
    <message>
        <source>(N 0-5: transport type)</source>
        <translation>(N 0-5: tipo de transporte)</translation>
    </message>
    <message>
        <source>(the virtual printer &quot;Zentrope&quot; in CUPS; install and remove need an administrator)</source>
        <translation>(la impresora virtual «Zentrope» en CUPS; install y remove necesitan un administrador)</translation>
    </message>
    <message>
        <source>(what has become of a job sent earlier)</source>
        <translation>(qué ha sido de un trabajo enviado antes)</translation>
    </message>
    <message>
        <source>(the archive of delivered jobs)</source>
        <translation>(el archivo de trabajos entregados)</translation>
    </message>
    <message>
        <source>(page k goes to PREFIXk.ext)</source>
        <translation>(la página k va a PREFIXk.ext)</translation>
    </message>
    <message>
        <source>(as root: moves jobs of the earlier shared layout into their users&apos; own directories)</source>
        <translation>(como root: traslada los trabajos de la antigua estructura compartida a los directorios propios de sus usuarios)</translation>
    </message>
    <message>
        <source>(the job list: Send column, ten columns, status)</source>
        <translation>(la lista de trabajos: columna Envío, diez columnas, estado)</translation>
    </message>
    <message>
        <source>(synchronise the program&apos;s files with the FTP server of ftp.ini beside zentctl)</source>
        <translation>(sincroniza los archivos del programa con el servidor FTP de ftp.ini, junto a zentctl)</translation>
    </message>
    <message>
        <source>(in DATA, \x04 or the byte 0x04 separates fields)</source>
        <translation>(en DATA, \x04 o el byte 0x04 separa los campos)</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>uso:</translation>
    </message>
    <message>
        <source>HIVE is HKLM (machine) or HKCU (user).</source>
        <translation>HIVE es HKLM (machine, el equipo) o HKCU (user, el usuario).</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ningún comando</translation>
    </message>
    <message>
        <source>usage: zentctl %1</source>
        <translation>uso: zentctl %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no PostScript processor: PSProcessor in HKLM\%1 names no file (set it with: zentctl reg set HKLM &quot;%1&quot; PSProcessor %2)</source>
        <translation>no hay procesador PostScript: PSProcessor en HKLM\%1 no indica ningún archivo (defínalo con: zentctl reg set HKLM &quot;%1&quot; PSProcessor %2)</translation>
    </message>
</context>
<context>
    <name>zentclient::ReceiptPage</name>
    <message>
        <source>Job Information</source>
        <translation>Información del trabajo</translation>
    </message>
</context>
<context>
    <name>zentclient::TAboutForm</name>
    <message>
        <source>Undefined</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Program version: %1</source>
        <translation>Versión del programa: %1</translation>
    </message>
    <message>
        <source>Prints from any application to remote print servers.</source>
        <translation>Imprime desde cualquier aplicación en servidores de impresión remotos.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>zentclient::TAddressForm</name>
    <message>
        <source>Request Addresses</source>
        <translation>Direcciones de solicitud</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Ir a la primera entrada</translation>
    </message>
    <message>
        <source>Move to previous selection (upper)</source>
        <translation>Ir a la entrada anterior (arriba)</translation>
    </message>
    <message>
        <source>Move to next selection (down)</source>
        <translation>Ir a la entrada siguiente (abajo)</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Ir a la última entrada</translation>
    </message>
    <message>
        <source>Add new entry</source>
        <translation>Añadir una entrada nueva</translation>
    </message>
    <message>
        <source>Delete current entry</source>
        <translation>Eliminar la entrada actual</translation>
    </message>
    <message>
        <source>Move this entry up</source>
        <translation>Subir esta entrada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Dirección de impresora</translation>
    </message>
</context>
<context>
    <name>zentclient::TArchiForm</name>
    <message>
        <source>Zentrope Archive</source>
        <translation>Archivo de trabajos de Zentrope</translation>
    </message>
    <message>
        <source>Gathering information. Please wait...</source>
        <translation>Recopilando información. Espere...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Resubmit</source>
        <translation>Reenviar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>You need to select at least one item first!</source>
        <translation>¡Primero debe seleccionar al menos un elemento!</translation>
    </message>
    <message>
        <source>Since there is no target device defined yet, you can not see the paper borders.</source>
        <translation>Como aún no se ha definido ningún dispositivo de destino, no puede ver los bordes del papel.</translation>
    </message>
    <message>
        <source>The paper borders of %1 can not be shown: %2.</source>
        <translation>No se pueden mostrar los bordes del papel de %1: %2.</translation>
    </message>
    <message>
        <source>Data is not available: %1</source>
        <translation>Los datos no están disponibles: %1</translation>
    </message>
    <message>
        <source>You need to select exactly one item first!</source>
        <translation>¡Primero debe seleccionar exactamente un elemento!</translation>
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
        <translation>Para ver la vista previa de su impresión, debe indicar un programa externo
que procese archivos PostScript, como Ghostscript.
Si ya tiene instalado un programa así, haga clic en [Localizar] para encontrarlo
y registrarlo.
Si no lo tiene, haga clic en [Descargar] para descargar ahora
GNU Ghostscript versión 6.52 o posterior.</translation>
    </message>
    <message>
        <source>Find Postscript processor</source>
        <translation>Buscar el procesador PostScript</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programas (*)</translation>
    </message>
    <message>
        <source>Find Postscript Processor</source>
        <translation>Buscar el procesador PostScript</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>%1 is not a program that can be run. Choose the processor itself.</source>
        <translation>%1 no es un programa ejecutable. Elija el propio procesador.</translation>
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
        <translation>otro usuario tiene el nombre de notificación %1: los trabajos nuevos solo se detectan en las revisiones periódicas</translation>
    </message>
    <message>
        <source>Application already running!</source>
        <translation>¡La aplicación ya está en ejecución!</translation>
    </message>
    <message>
        <source>SetProp FAILURE</source>
        <translation>Error de SetProp</translation>
    </message>
    <message>
        <source>O.S. not supported!</source>
        <translation>¡Sistema operativo no compatible!</translation>
    </message>
    <message>
        <source>You have no job directory in %1 yet: it is made when you first print to Zentrope.</source>
        <translation>Todavía no tiene directorio de trabajos en %1: se crea la primera vez que imprima en Zentrope.</translation>
    </message>
    <message>
        <source>There is no print system to install the printer in.</source>
        <translation>No hay ningún sistema de impresión en el que instalar la impresora.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envío</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Session Id</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Add new job</source>
        <translation>Añadir trabajo nuevo</translation>
    </message>
    <message>
        <source>Get job status</source>
        <translation>Consultar estado del trabajo</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>Enviar ahora</translation>
    </message>
    <message>
        <source>Send later</source>
        <translation>Enviar más tarde</translation>
    </message>
    <message>
        <source>Never send</source>
        <translation>No enviar nunca</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo de trabajos</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Get Newer Version</source>
        <translation>Obtener la versión más reciente</translation>
    </message>
    <message>
        <source>Add Port Monitor</source>
        <translation>Añadir monitor de puerto</translation>
    </message>
    <message>
        <source>Remove Port Monitor</source>
        <translation>Quitar monitor de puerto</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>Añadir impresora</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Quitar impresora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is held: %2</source>
        <translation>«%1» está retenido: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: %2</source>
        <translation>«%1» espera: %2</translation>
    </message>
    <message>
        <source>Held: %1</source>
        <translation>Retenido: %1</translation>
    </message>
    <message>
        <source>Waits: %1</source>
        <translation>En espera: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; for good? Its files are removed; it is neither sent nor archived.</source>
        <translation>¿Eliminar «%1» definitivamente? Se borran sus archivos; no se envía ni se archiva.</translation>
    </message>
    <message>
        <source>No system tray on this desktop: the client runs in this window</source>
        <translation>No hay área de notificación en este escritorio: el cliente se ejecuta en esta ventana</translation>
    </message>
</context>
<context>
    <name>zentclient::THTMLPage</name>
    <message>
        <source>The printer tool %1 could not be started.</source>
        <translation>No se pudo iniciar la herramienta de impresora %1.</translation>
    </message>
    <message>
        <source>HTML Form</source>
        <translation>Formulario HTML</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>No se pudo imprimir la página.</translation>
    </message>
</context>
<context>
    <name>zentclient::THelpForm</name>
    <message>
        <source>Zentrope Client - Help</source>
        <translation>Zentrope Client - Ayuda</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Atrás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>zentclient::TPrefForm</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Administrator password:</source>
        <translation>Contraseña de administrador:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Choose the %1</source>
        <translation>Elegir: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Only an administrator can change these settings: saving them takes write access to %1. You can look at them here.</source>
        <translation>Solo un administrador puede cambiar esta configuración: para guardarla se necesita acceso de escritura a %1. Aquí puede consultarla.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>¡Error al identificarse!</translation>
    </message>
    <message>
        <source>Failed to read registry.</source>
        <translation>No se pudo leer el registro.</translation>
    </message>
    <message>
        <source>Failed to update registry.</source>
        <translation>No se pudo actualizar el registro.</translation>
    </message>
    <message>
        <source>Select Working directory</source>
        <translation>Seleccionar el directorio de trabajo</translation>
    </message>
    <message>
        <source>Select Base save directory</source>
        <translation>Seleccionar el directorio base de guardado</translation>
    </message>
</context>
<context>
    <name>zentclient::TPreviewAvi</name>
    <message>
        <source>Generating preview</source>
        <translation>Generando la vista previa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>zentclient::TSelAuth</name>
    <message>
        <source>Authentication</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Choose how to authenticate</source>
        <translation>Elija cómo identificarse</translation>
    </message>
    <message>
        <source>Price/Page ${CURRENCY}</source>
        <extracomment>${CURRENCY} becomes the server&apos;s currency in parentheses, or nothing.</extracomment>
        <translation>Precio/página ${CURRENCY}</translation>
    </message>
    <message>
        <source>Minimum charge ${CURRENCY}</source>
        <extracomment>${CURRENCY} becomes the server&apos;s currency in parentheses, or nothing.</extracomment>
        <translation>Importe mínimo ${CURRENCY}</translation>
    </message>
    <message>
        <source>Tax (%)</source>
        <translation>Impuesto (%)</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Atrás</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>zentclient::TStatusForm</name>
    <message>
        <source>Job Status Information</source>
        <translation>Información de estado del trabajo</translation>
    </message>
    <message>
        <source>Job printer@server:</source>
        <translation>Trabajo (impresora@servidor):</translation>
    </message>
    <message>
        <source>Job Id:</source>
        <translation>Número de trabajo:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Communicating. Please wait...</source>
        <translation>Comunicando. Espere...</translation>
    </message>
</context>
<context>
    <name>zentclient::TUserForm</name>
    <message>
        <source>After 5 minutes</source>
        <translation>Dentro de 5 minutos</translation>
    </message>
    <message>
        <source>After 10 minutes</source>
        <translation>Dentro de 10 minutos</translation>
    </message>
    <message>
        <source>After 20 minutes</source>
        <translation>Dentro de 20 minutos</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Dentro de 1 hora</translation>
    </message>
    <message>
        <source>After 2 hours</source>
        <translation>Dentro de 2 horas</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Print document at a later time</source>
        <translation>Imprimir el documento más tarde</translation>
    </message>
    <message>
        <source>&amp;Print !</source>
        <translation>¡&amp;Imprimir!</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>Correo &amp;electrónico</translation>
    </message>
    <message>
        <source>&amp;Html Export</source>
        <translation>Exportar &amp;HTML</translation>
    </message>
    <message>
        <source>&amp;Make this the default selection</source>
        <translation>&amp;Usar esta selección como predeterminada</translation>
    </message>
    <message>
        <source>Print to:</source>
        <translation>Imprimir en:</translation>
    </message>
    <message>
        <source>Get Printer Information</source>
        <translation>Obtener información de la impresora</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Get Information about the document</source>
        <translation>Obtener información sobre el documento</translation>
    </message>
    <message>
        <source>Set document Title</source>
        <translation>Definir el título del documento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;GO !</source>
        <translation>&amp;GO !</translation>
    </message>
    <message>
        <source>Print now this document</source>
        <translation>Imprimir este documento ahora</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Más tarde</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel this printout</source>
        <translation>Cancelar esta impresión</translation>
    </message>
    <message>
        <source>Email as:</source>
        <translation>Enviar como:</translation>
    </message>
    <message>
        <source>PNG image(s): absolute quality - varying size</source>
        <translation>Imagen(es) PNG: calidad máxima, tamaño variable</translation>
    </message>
    <message>
        <source>JPG image(s): smaller size - loose quality</source>
        <translation>Imagen(es) JPG: menor tamaño, menor calidad</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <source>Co&amp;ntinue processing after email</source>
        <translation>Co&amp;ntinuar con el trabajo tras enviarlo por correo</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Guardar como:</translation>
    </message>
    <message>
        <source>Co&amp;ntinue processing after save</source>
        <translation>Co&amp;ntinuar con el trabajo tras guardarlo</translation>
    </message>
    <message>
        <source>Get Printer information</source>
        <translation>Obtener información de la impresora</translation>
    </message>
    <message>
        <source>Get list of Printers on server</source>
        <translation>Obtener la lista de impresoras del servidor</translation>
    </message>
    <message numerus="yes">
        <source>Print %1 pages to:</source>
        <extracomment>%1 is the number of pages.</extracomment>
        <translation>
            <numerusform>Imprimir %1 página en:</numerusform>
            <numerusform>Imprimir %1 páginas en:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Print %1 pages x %2 copies to:</source>
        <extracomment>%1 is the number of pages, %2 the number of copies (2 or more).</extracomment>
        <translation>
            <numerusform>Imprimir %1 página x %2 copias en:</numerusform>
            <numerusform>Imprimir %1 páginas x %2 copias en:</numerusform>
        </translation>
    </message>
    <message>
        <source>Zentrope: %1</source>
        <translation>Zentrope: %1</translation>
    </message>
    <message>
        <source>Zentrope: (no documents)</source>
        <translation>Zentrope: (sin documentos)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>E-mail and HTML export</source>
        <translation>Correo electrónico y exportación HTML</translation>
    </message>
    <message>
        <source>local export</source>
        <translation>exportación local</translation>
    </message>
    <message>
        <source>receipts</source>
        <translation>recibos</translation>
    </message>
    <message>
        <source>remembering addresses</source>
        <translation>recordar direcciones</translation>
    </message>
    <message>
        <source>Without selecting a specific printer, you can not see the page borders. Continue anyway ?</source>
        <translation>Sin seleccionar una impresora concreta, no puede ver los bordes de la página. ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>The document does not say which paper it is for, so you can not see the page borders of the printer. Continue anyway ?</source>
        <translation>El documento no indica para qué papel es, así que no puede ver los bordes de página de la impresora. ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>English char. only:</source>
        <translation>Solo caracteres del alfabeto inglés:</translation>
    </message>
    <message>
        <source>No selection!</source>
        <translation>¡No hay ninguna selección!</translation>
    </message>
    <message>
        <source>Local Export is not allowed!</source>
        <translation>¡La exportación local no está permitida!</translation>
    </message>
    <message>
        <source>Could not get Session Id!</source>
        <translation>¡No se pudo obtener el Id. de sesión!</translation>
    </message>
    <message>
        <source>Could not initiate Authentication!</source>
        <translation>¡No se pudo iniciar la autenticación!</translation>
    </message>
    <message>
        <source>There is nothing to display about this.</source>
        <translation>No hay nada que mostrar sobre esto.</translation>
    </message>
    <message>
        <source>Printer Information</source>
        <translation>Información de la impresora</translation>
    </message>
    <message>
        <source>Could not communicate with server.</source>
        <translation>No se pudo comunicar con el servidor.</translation>
    </message>
    <message>
        <source>No printers listed on server.</source>
        <translation>El servidor no tiene impresoras.</translation>
    </message>
    <message>
        <source>Zentrope: Printers on %1</source>
        <translation>Zentrope: impresoras de %1</translation>
    </message>
    <message>
        <source>Zentrope: Printer details on %1</source>
        <translation>Zentrope: detalles de la impresora en %1</translation>
    </message>
    <message>
        <source>Document Information</source>
        <translation>Información del documento</translation>
    </message>
    <message>
        <source>Save to Zentrope export file</source>
        <translation>Guardar en un archivo de exportación de Zentrope</translation>
    </message>
    <message>
        <source>Zentrope export files (*.zte)</source>
        <translation>Archivos de exportación de Zentrope (*.zte)</translation>
    </message>
    <message>
        <source>Save to HTML file</source>
        <translation>Guardar en un archivo HTML</translation>
    </message>
    <message>
        <source>HTML file (*htm *html)</source>
        <translation>Archivo HTML (*htm *html)</translation>
    </message>
</context>
<context>
    <name>zentclient::TZoomForm</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>50% of original size</source>
        <translation>50% del tamaño original</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <source>25% of original size</source>
        <translation>25% del tamaño original</translation>
    </message>
    <message>
        <source>F/width</source>
        <translation>A/ancho</translation>
    </message>
    <message>
        <source>Fight in window width</source>
        <translation>Ajustar al ancho de la ventana</translation>
    </message>
    <message>
        <source>F/height</source>
        <translation>A/alto</translation>
    </message>
    <message>
        <source>Fit in window height</source>
        <translation>Ajustar al alto de la ventana</translation>
    </message>
    <message>
        <source>No pages to view!</source>
        <translation>¡No hay páginas que ver!</translation>
    </message>
    <message>
        <source>Rendering page %1…</source>
        <translation>Generando la página %1…</translation>
    </message>
</context>
<context>
    <name>zsyncqt::TDetailsForm</name>
    <message>
        <source>File Details</source>
        <translation>Detalles del archivo</translation>
    </message>
    <message>
        <source>Remote File</source>
        <translation>Archivo remoto</translation>
    </message>
    <message>
        <source>Remote Timestamp</source>
        <translation>Fecha remota</translation>
    </message>
    <message>
        <source>Local File</source>
        <translation>Archivo local</translation>
    </message>
    <message>
        <source>Local Timestamp</source>
        <translation>Fecha local</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Bytes size</source>
        <translation>Tamaño en bytes</translation>
    </message>
    <message>
        <source>Ftp server: %1</source>
        <translation>Servidor FTP: %1</translation>
    </message>
</context>
<context>
    <name>zsyncqt::TProgressForm</name>
    <message>
        <source>Progress Form</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
</TS>
