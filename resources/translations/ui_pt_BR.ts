<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Marrowvale</source>
        <translation>Sobre o Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Gerenciador de Downloads</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Marrowvale home page</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Página do Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale chat room</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Sala de bate-papo do Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale on social media</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Marrowvale nas redes sociais</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Desenvolvedores</translation>
    </message>
    <message>
        <source>Developers:</source>
        <translation>Desenvolvedores:</translation>
    </message>
    <message>
        <source>The Marrowvale team</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>The Marrowvale team</translation>
    </message>
    <message>
        <source>Special thanks to:</source>
        <translation>Agradecimentos especiais a:</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Tradutores</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Enter Your Link</source>
        <translation>Digite seu link</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>Download later</source>
        <translation>Baixar depois</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download Link: </source>
        <translation>Link de download: </translation>
    </message>
    <message>
        <source>Change File Name: </source>
        <translation>Alterar nome do arquivo: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Adicionar à categoria: </translation>
    </message>
    <message>
        <source>Detect system proxy setting</source>
        <translation>Detectar configuração de proxy do sistema</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>Usuário do proxy: </translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>Senha do proxy: </translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>Usuário e senha do download</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>Usuário do download: </translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>Senha do download: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Pasta de download: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Alterar pasta de download</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de término</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Limitar velocidade</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>Número de conexões:</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Referenciador: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>Cabeçalho: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>User agent: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Carregar cookies: </translation>
    </message>
    <message>
        <source>Video Link: </source>
        <translation>Link do vídeo: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Link do áudio: </translation>
    </message>
    <message>
        <source>Link and its options</source>
        <translation>Link e suas opções</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Novo nome do arquivo</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Endereço do proxy</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Porta do proxy</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Nome de usuário do proxy</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Senha do proxy</translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>Nome de usuário do download</translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>Senha do download</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Hora de término</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de velocidade</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Unidade do limite de velocidade</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Nome do arquivo&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Tamanho&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Gerenciador de Downloads</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Download concluído!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Link&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Salvar como&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  Abrir arquivo  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Abrir pasta de download</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   OK   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Não mostrar esta mensagem novamente.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Log File:</source>
        <translation>Arquivo de log:</translation>
    </message>
    <message>
        <source>Marrowvale Log</source>
        <translation>Log do Marrowvale</translation>
    </message>
    <message>
        <source>Older lines are not shown.</source>
        <translation>As linhas mais antigas não são exibidas.</translation>
    </message>
    <message>
        <source>Show older lines</source>
        <translation>Mostrar linhas mais antigas</translation>
    </message>
    <message>
        <source>Clear log messages</source>
        <translation>Limpar o log</translation>
    </message>
    <message>
        <source>Refresh log messages</source>
        <translation>Atualizar o log</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Relatar problema</translation>
    </message>
    <message>
        <source>Copy selected to clipboard</source>
        <translation>Copiar seleção</translation>
    </message>
    <message>
        <source>close</source>
        <translation>fechar</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Mensagens do log</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Size: </source>
        <translation>Tamanho: </translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Este link já foi adicionado antes! Tem certeza de que deseja adicioná-lo novamente?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>Download iniciado</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>Download agendado</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>Enviar downloads selecionados para</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Enviar para</translation>
    </message>
    <message>
        <source>Add to </source>
        <translation>Adicionar a </translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>Alguns itens não foram transferidos com sucesso!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Interrompa o andamento do download primeiro.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>Pare todos os downloads primeiro!</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>A operação não foi bem-sucedida.</translation>
    </message>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>Aria2 desconectado!</translation>
    </message>
    <message>
        <source>Aria2 did not respond</source>
        <translation>Aria2 não respondeu</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Retome a seguinte categoria: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect!be patient!</source>
        <translation>Marrowvale está tentando se conectar! Tenha paciência!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>Aria2 não respondeu!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>Tente novamente!</translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>O download está em andamento pelo localizador de vídeos!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>tenha paciência!</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Pare a seguinte categoria: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>Marrowvale está tentando se conectar! Tenha paciência!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Tente novamente.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>A operação não foi bem-sucedida!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Pare primeiro a seguinte categoria: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Pare primeiro o seguinte download: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>A operação não foi bem-sucedida! Pare primeiro a seguinte categoria: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Pare primeiro o seguinte download: </translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;Deseja continuar?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Esta operação excluirá os arquivos baixados do seu disco rígido&lt;br&gt;PERMANENTEMENTE!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>A operação não foi bem-sucedida! O seguinte download precisa ser concluído primeiro: </translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>A movimentação foi</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>concluída!</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Pronto...</translation>
    </message>
    <message>
        <source>Aria2 didn&apos;t respond! be patient! Marrowvale tries again in 2 seconds!</source>
        <translation>Aria2 não respondeu! Tenha paciência! Marrowvale tentará novamente em 2 segundos!</translation>
    </message>
    <message>
        <source>Marrowvale can not connect to Aria2</source>
        <translation>Marrowvale não consegue se conectar ao Aria2</translation>
    </message>
    <message>
        <source>Check your network &amp; Restart Marrowvale</source>
        <translation>Verifique sua rede e reinicie o Marrowvale</translation>
    </message>
    <message>
        <source>Restart Marrowvale</source>
        <translation>Reiniciar o Marrowvale</translation>
    </message>
    <message>
        <source>Reconnecting Aria2...</source>
        <translation>Reconectando ao Aria2...</translation>
    </message>
    <message>
        <source>Marrowvale reconnected aria2 successfully</source>
        <translation>Marrowvale se reconectou ao aria2 com sucesso</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>Digite o nome da fila:</translation>
    </message>
    <message>
        <source>&lt;/b&gt;&quot; already exists!</source>
        <translation>&lt;/b&gt;&quot; já existe!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from </source>
        <translation>&lt;b&gt;&lt;center&gt;Esta operação removerá todos os itens de download desta fila&lt;br&gt;da lista </translation>
    </message>
    <message>
        <source> list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation> também!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Desculpe! Não é possível remover a fila padrão!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Ocultar opções</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Mostrar opções</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Link&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Baixado&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Taxa de transferência&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Tempo restante estimado&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Conexões&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Status&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Gerenciador de Downloads</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erro: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Espaço em disco insuficiente!</translation>
    </message>
    <message>
        <source>Please change the temporary download folder</source>
        <translation>Altere a pasta temporária de download</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>Download interrompido</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Erro - </translation>
    </message>
    <message>
        <source>Marrowvale is shutting down</source>
        <translation>Marrowvale vai desligar</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>o seu sistema em 20 segundos</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source> is not installed!</source>
        <translation> não está instalado!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg não está instalado!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>Espaço livre insuficiente em:</translation>
    </message>
    <message>
        <source>an error occured</source>
        <translation>ocorreu um erro</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>erro na mesclagem</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar para a bandeja do sistema</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Mostrar janela principal</translation>
    </message>
    <message>
        <source>Marrowvale</source>
        <translation>Marrowvale</translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>Fila interrompida!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>Fila concluída!</translation>
    </message>
    <message>
        <source>Please enter root password:</source>
        <translation>Digite a senha de root:</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Wrong Password!
Please try again.</source>
        <translation>Senha incorreta!
Tente novamente.</translation>
    </message>
    <message>
        <source>Error... aria2c did not start or does not answer: is aria2 installed?</source>
        <translation>Erro... o aria2c não iniciou ou não responde: o aria2 está instalado?</translation>
    </message>
    <message>
        <source>Damaged download list</source>
        <translation>Lista de downloads danificada</translation>
    </message>
    <message>
        <source>Marrowvale could not read its download list and starts with an empty one. The damaged file is kept as %1.</source>
        <translation>O Marrowvale não conseguiu ler sua lista de downloads e começa com uma lista vazia. O arquivo danificado foi mantido como %1.</translation>
    </message>
    <message>
        <source>No space left in the temporary download folder %1</source>
        <translation>Não há mais espaço na pasta temporária de downloads %1</translation>
    </message>
    <message>
        <source>The server sent a web page instead of the file</source>
        <translation>O servidor enviou uma página da web em vez do arquivo</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source> downloaded</source>
        <translation> baixado</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status do arquivo de vídeo: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status do arquivo de áudio: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status da mesclagem: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links</source>
        <translation>Encontrar links de vídeo</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc...</source>
        <translation>Baixar vídeo ou áudio do YouTube, Vimeo etc...</translation>
    </message>
    <message>
        <source>Stop all active downloads</source>
        <translation>Parar todos os downloads ativos</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>Data da primeira tentativa</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>Data da última tentativa</translation>
    </message>
    <message>
        <source>Download status</source>
        <translation>Status do download</translation>
    </message>
    <message>
        <source>Show system tray icon</source>
        <translation>Mostrar ícone na bandeja do sistema</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Mostrar/ocultar ícone na bandeja do sistema</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Mostrar barra de menus</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Mostrar painel lateral</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar para a bandeja do sistema</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Adicionar novo link de download</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>Importar links de arquivo de texto</translation>
    </message>
    <message>
        <source>Create a Text file and put links in it.line by line!</source>
        <translation>Crie um arquivo de texto e coloque os links nele, um por linha!</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>Retomar download</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Pausar download</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Parar download</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>Parar/cancelar download</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Andamento</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Open download folder</source>
        <translation>Abrir pasta de download</translation>
    </message>
    <message>
        <source>Open default download folder</source>
        <translation>Abrir pasta de download padrão</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Clear download list</source>
        <translation>Limpar lista de downloads</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>Limpar todos os itens da lista de downloads</translation>
    </message>
    <message>
        <source>Remove selected downloads from list</source>
        <translation>Remover downloads selecionados da lista</translation>
    </message>
    <message>
        <source>Remove selected downloads form list</source>
        <translation>Remover downloads selecionados da lista</translation>
    </message>
    <message>
        <source>Delete selected download files</source>
        <translation>Excluir arquivos baixados selecionados</translation>
    </message>
    <message>
        <source>move selected download files to another folder</source>
        <translation>mover arquivos baixados selecionados para outra pasta</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>Criar nova fila</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Criar nova fila de downloads</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>Remover esta fila</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>Iniciar esta fila</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>Parar esta fila</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>Mover itens selecionados para cima</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>Mover os itens selecionados uma linha para cima</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>Mover itens selecionados para baixo</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>Mover os itens selecionados uma linha para baixo</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <source>Check for newer version</source>
        <translation>Verificar nova versão</translation>
    </message>
    <message>
        <source>Check for newer release</source>
        <translation>Verificar nova edição</translation>
    </message>
    <message>
        <source>Show log file</source>
        <translation>Mostrar arquivo de log</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>&amp;Fila</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>Localizador de &amp;vídeos</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Localizador de vídeos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Gerenciador de Downloads</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Ocultar opções</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de término</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>Baixar o fim da
 lista primeiro</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Limitar velocidade</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Após o download</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Manter o sistema acordado!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esta opção impede que o sistema entre em suspensão. Isso é necessário se o seu gerenciador de energia suspende o sistema automaticamente. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixado</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>Taxa de transferência</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>Tempo restante estimado</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>start muxing</source>
        <translation>iniciar mesclagem</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>Lista de downloads</translation>
    </message>
    <message>
        <source>Queue start time</source>
        <translation>Hora de início da fila</translation>
    </message>
    <message>
        <source>Queue end time</source>
        <translation>Hora de término da fila</translation>
    </message>
    <message>
        <source>Speed limit of the queue</source>
        <translation>Limite de velocidade da fila</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Unidade do limite de velocidade</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>Aplicar o limite de velocidade</translation>
    </message>
    <message>
        <source>Action after the queue</source>
        <translation>Ação após a fila</translation>
    </message>
    <message>
        <source>Apply the action after the queue</source>
        <translation>Aplicar a ação após a fila</translation>
    </message>
    <message>
        <source>No keyring is available: passwords are kept for this session only</source>
        <translation>Nenhum chaveiro disponível: as senhas são mantidas somente nesta sessão</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>Aria2 desconectado!</translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>Marrowvale está tentando se conectar! Tenha paciência!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>Aria2 não respondeu!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Tente novamente.</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>Tente novamente!</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Gerenciador de Downloads</translation>
    </message>
    <message>
        <source>Download details</source>
        <translation>Detalhes do download</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>Informações do download</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Opções do download</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Andamento do download</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Resume the download</source>
        <translation>Retomar o download</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Pause the download</source>
        <translation>Pausar o download</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>Parar o download</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Baixado:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Taxa de transferência: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Tempo restante estimado:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Número de conexões: </translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Limitar velocidade</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de velocidade</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Unidade do limite de velocidade</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>Aplicar o limite de velocidade</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Após o download</translation>
    </message>
    <message>
        <source>Action after download</source>
        <translation>Ação após o download</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Apply the action after download</source>
        <translation>Aplicar a ação após o download</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>The settings cannot be written: %1</source>
        <translation>Não é possível gravar as configurações: %1</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Volume : </translation>
    </message>
    <message>
        <source>Open f</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Select aria2 path</source>
        <translation>Selecione o caminho do aria2</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Este atalho já está em uso! Escolha outro!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an acceptable number.</source>
        <translation>%1: “%2” não é um número aceitável.</translation>
    </message>
    <message>
        <source>Another program listens on port %1: choose another RPC port number.</source>
        <translation>Outro programa escuta na porta %1: escolha outro número de porta RPC.</translation>
    </message>
    <message>
        <source>Aria2 path: &quot;%1&quot; is not an executable file.</source>
        <translation>Caminho do Aria2: “%1” não é um arquivo executável.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is missing and cannot be made, or cannot be written.</source>
        <translation>%1: “%2” não existe e não pode ser criada, ou não pode ser gravada.</translation>
    </message>
    <message>
        <source>The download folder and the temporary download folder must differ.</source>
        <translation>A pasta de downloads e a pasta temporária devem ser diferentes.</translation>
    </message>
    <message>
        <source>Restart Marrowvale!</source>
        <translation>Reinicie o Marrowvale!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Marrowvale Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Marrowvale&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Reinicie o Marrowvale, por favor!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Algumas mudanças só valem depois de reiniciar o Marrowvale&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Marrowvale could not be added to the programs that run at startup.</source>
        <translation>Não foi possível adicionar o Marrowvale aos programas que iniciam com o sistema.</translation>
    </message>
    <message>
        <source>Marrowvale could not be removed from the programs that run at startup.</source>
        <translation>Não foi possível remover o Marrowvale dos programas que iniciam com o sistema.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: its download started meanwhile.</source>
        <translation>%1 ficou onde estava: o download dele começou nesse meio-tempo.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: %2 already holds a file of that name.</source>
        <translation>%1 ficou onde estava: %2 já contém um arquivo com esse nome.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: it could not be moved to %2.</source>
        <translation>%1 ficou onde estava: não foi possível movê-lo para %2.</translation>
    </message>
    <message>
        <source>The files of the last folder change are still moving.</source>
        <translation>Os arquivos da última mudança de pasta ainda estão sendo movidos.</translation>
    </message>
    <message>
        <source>Stop this queue before changing the temporary download folder: %1</source>
        <translation>Pare esta fila antes de alterar a pasta temporária de download: %1</translation>
    </message>
    <message>
        <source>Stop this download before changing the temporary download folder: %1</source>
        <translation>Pare este download antes de alterar a pasta temporária de download: %1</translation>
    </message>
    <message>
        <source>Folder change</source>
        <translation>Mudança de pasta</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Minimize main window to the tray icon</source>
        <translation>Minimizar a janela principal para a bandeja</translation>
    </message>
    <message>
        <source>Remove download items</source>
        <translation>Remover itens de download</translation>
    </message>
    <message>
        <source>Delete download items</source>
        <translation>Excluir itens de download</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>Mover itens selecionados para cima</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>Mover itens selecionados para baixo</translation>
    </message>
    <message>
        <source>Add new download link</source>
        <translation>Adicionar novo link de download</translation>
    </message>
    <message>
        <source>Add new Video link</source>
        <translation>Adicionar novo link de vídeo</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>Importar links de arquivo de texto</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Número de tentativas: </translation>
    </message>
    <message>
        <source>Wait between retries (seconds): </source>
        <translation>Espera entre tentativas (segundos): </translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Tempo limite (segundos): </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Número de conexões: </translation>
    </message>
    <message>
        <source>RPC port number: </source>
        <translation>Número da porta RPC: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamanho: </translation>
    </message>
    <message>
        <source>Maximum number of links to capture</source>
        <translation>Número máximo de links a capturar</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Pasta de downloads: </translation>
    </message>
    <message>
        <source>Temporary Download Folder: </source>
        <translation>Pasta temporária de downloads: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue</source>
        <translation>Espera entre os downloads da fila</translation>
    </message>
    <message>
        <source>Aria2 path</source>
        <translation>Caminho do Aria2</translation>
    </message>
    <message>
        <source>Change Aria2 path</source>
        <translation>Alterar o caminho do Aria2</translation>
    </message>
    <message>
        <source>Change the download folder</source>
        <translation>Alterar a pasta de downloads</translation>
    </message>
    <message>
        <source>Change the temporary download folder</source>
        <translation>Alterar a pasta temporária</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Opções de download</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set number of tries if download failed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Número de tentativas se o download falhar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the seconds to wait between retries. Download manager will  retry  downloads  when  the  HTTP  server  returns  a  503 response.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Segundos de espera entre tentativas. O gerenciador tenta de novo quando o servidor HTTP responde 503.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set timeout in seconds. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tempo limite em segundos. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Using multiple connections can help speed up your download.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Várias conexões podem acelerar o download.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; Specify a port number for JSON-RPC/XML-RPC server to listen to. Possible Values: 1024 - 65535 Default: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; Porta em que o servidor JSON-RPC/XML-RPC escuta. Valores possíveis: 1024 - 65535. Padrão: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue:</source>
        <translation>Espera entre os downloads da fila:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Format HH:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Formato HH:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change Aria2 default path</source>
        <translation>Alterar o caminho padrão do Aria2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attention: Wrong path may have caused problem! Do it carefully or don&apos;t change default setting!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Atenção: um caminho errado pode causar problemas! Altere com cuidado ou mantenha o padrão!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos,... in default download folder</source>
        <translation>Criar subpastas para músicas, vídeos... na pasta de downloads</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Enable notification sounds</source>
        <translation>Ativar sons de notificação</translation>
    </message>
    <message>
        <source>Volume: </source>
        <translation>Volume: </translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Tipo de notificação: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Notificação do sistema</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Notificação do Qt</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Estilo: </translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>Esquema de cores: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Ícones: </translation>
    </message>
    <message>
        <source>Toolbar&apos;s icons size: </source>
        <translation>Tamanho dos ícones da barra: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Fonte: </translation>
    </message>
    <message>
        <source>Start Marrowvale in system tray, If browser is executed.</source>
        <translation>Iniciar o Marrowvale na bandeja se o navegador o abrir.</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>Ocultar a janela principal ao clicar em fechar.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This feature may not work in your operating system.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Este recurso pode não funcionar no seu sistema.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable system tray icon.</source>
        <translation>Ativar o ícone da bandeja.</translation>
    </message>
    <message>
        <source>Show download complete dialog when download has finished.</source>
        <translation>Mostrar a janela de download concluído ao terminar.</translation>
    </message>
    <message>
        <source>Show menubar.</source>
        <translation>Mostrar a barra de menus.</translation>
    </message>
    <message>
        <source>Show side panel.</source>
        <translation>Mostrar o painel lateral.</translation>
    </message>
    <message>
        <source>Show download&apos;s progress window</source>
        <translation>Mostrar a janela de progresso</translation>
    </message>
    <message>
        <source>Run Marrowvale at startup</source>
        <translation>Executar o Marrowvale ao iniciar</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Manter o sistema acordado!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esta opção impede o sistema de entrar em suspensão. É necessária se o gerenciador de energia suspende o sistema sozinho. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Columns customization</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Show this columns:</source>
        <translation>Mostrar estas colunas:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixado</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>Taxa de transferência</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>Data da primeira tentativa</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>Data da última tentativa</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Opções do localizador de vídeo</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Número máximo de links a capturar:&lt;br/&gt;&lt;small&gt;(se o navegador enviar vários links de vídeo de uma vez)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Pressione as novas teclas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The file is a folder.</source>
        <translation>O arquivo é uma pasta.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>O arquivo não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB, so it was not read.</source>
        <translation>O arquivo é maior que 64 MiB, por isso não foi lido.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Não foi possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>The file holds no links.</source>
        <translation>O arquivo não contém links.</translation>
    </message>
    <message>
        <source>None of the links can be downloaded.</source>
        <translation>Nenhum dos links pode ser baixado.</translation>
    </message>
    <message>
        <source>not links: %1</source>
        <translation>não são links: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>ilegíveis: %1</translation>
    </message>
    <message>
        <source>too long: %1</source>
        <translation>longos demais: %1</translation>
    </message>
    <message>
        <source>Skipped lines: %1 (%2).</source>
        <translation>Linhas ignoradas: %1 (%2).</translation>
    </message>
    <message>
        <source>Skipped links: %1 (%2).</source>
        <translation>Links ignorados: %1 (%2).</translation>
    </message>
    <message>
        <source>Repeated links unticked: %1.</source>
        <translation>Links repetidos desmarcados: %1.</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>Criar nova fila</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Gerenciador de Downloads</translation>
    </message>
    <message>
        <source>Links and download options</source>
        <translation>Links e opções de download</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>Opções de download</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add the ticked links</source>
        <translation>Adicionar os links marcados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close without adding</source>
        <translation>Fechar sem adicionar</translation>
    </message>
    <message>
        <source>Links to add</source>
        <translation>Links a adicionar</translation>
    </message>
    <message>
        <source>Lines that gave no link</source>
        <translation>Linhas que não deram link</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Tick every link</source>
        <translation>Marcar todos os links</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Untick every link</source>
        <translation>Desmarcar todos os links</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Adicionar à fila: </translation>
    </message>
    <message>
        <source>Queue that receives the links</source>
        <translation>Fila que recebe os links</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Endereço do proxy</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>Usuário do proxy: </translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Nome de usuário do proxy</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Porta do proxy</translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>Senha do proxy: </translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Senha do proxy</translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>Usuário e senha do download</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>Usuário do download: </translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>Nome de usuário do download</translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>Senha do download: </translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>Senha do download</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Pasta de download: </translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Pasta de download</translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Alterar pasta de download</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Escolher a pasta de download</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Limitar velocidade</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de velocidade</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Unidade do limite de velocidade</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>Número de conexões:</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Número de conexões</translation>
    </message>
</context>
<context>
    <name>update_src_ui_tr</name>
    <message>
        <source>Check for new update</source>
        <translation>Verificar nova atualização</translation>
    </message>
    <message>
        <source>A newer Marrowvale release is available</source>
        <translation>Uma versão mais recente do Marrowvale está disponível</translation>
    </message>
    <message>
        <source>Latest version is installed :)</source>
        <translation>A versão mais recente está instalada :)</translation>
    </message>
    <message>
        <source>You are using beta version</source>
        <translation>Você está usando uma versão beta</translation>
    </message>
    <message>
        <source>An error occured while checking for updates.</source>
        <translation>Ocorreu um erro ao verificar atualizações.</translation>
    </message>
    <message>
        <source>Checking for newer version</source>
        <translation>Verificando versão mais recente</translation>
    </message>
    <message>
        <source>The newest is the best , We recommend to update Marrowvale</source>
        <translation>O mais novo é o melhor, recomendamos atualizar o Marrowvale</translation>
    </message>
    <message>
        <source>This is Marrowvale Download Manager version %1</source>
        <translation>Este é o Marrowvale Gerenciador de Downloads versão %1</translation>
    </message>
    <message>
        <source>Release page</source>
        <translation>Página de versões</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verificando...</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status do arquivo de vídeo: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status do arquivo de áudio: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status da mesclagem: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>Video Finder</source>
        <translation>Localizador de vídeos</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>Obtendo informações da mídia...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Duração </translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Obter lista de mídias</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Selecione um formato</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Formato de vídeo:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Formato de áudio:</translation>
    </message>
    <message>
        <source>The page offers no format that can be downloaded directly.</source>
        <translation>A página não oferece nenhum formato que possa ser baixado diretamente.</translation>
    </message>
    <message>
        <source>The search was stopped.</source>
        <translation>A busca foi interrompida.</translation>
    </message>
    <message>
        <source>The program that reads video pages (yt-dlp) does not work here</source>
        <translation>O programa que lê páginas de vídeo (yt-dlp) não funciona aqui</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>O servidor não respondeu a tempo</translation>
    </message>
    <message>
        <source>No video was found on this page</source>
        <translation>Nenhum vídeo foi encontrado nesta página</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>O certificado do servidor não é confiável</translation>
    </message>
    <message>
        <source>The server refused the connection</source>
        <translation>O servidor recusou a conexão</translation>
    </message>
    <message>
        <source>The server&apos;s name could not be found</source>
        <translation>O nome do servidor não foi encontrado</translation>
    </message>
    <message>
        <source>The server answered %1</source>
        <translation>O servidor respondeu %1</translation>
    </message>
    <message>
        <source>The video page could not be read</source>
        <translation>Não foi possível ler a página de vídeo</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
</context>
</TS>
