import { buildCatalog } from './build';
import { oneOther } from './plural';
import { brandName, sharedSiteTexts } from './shared';
import type { ByOperation, OperationContent } from './types';

const pages = (n: number) => oneOther(n, 'página', 'páginas');
const images = (n: number) => oneOther(n, 'imagem', 'imagens');

const operations: ByOperation<OperationContent> = {
  merge: {
    key: 'merge',
    mode: 'merge',
    meta: {
      title: 'Juntar PDF Online | Combinar Vários PDFs Grátis | Orvane PDF',
      description: 'Combine vários arquivos PDF em um único documento na ordem que preferir. Gratuito e privado, direto no navegador.',
      keywords: [
        'juntar pdf',
        'combinar pdf',
        'unir pdf',
        'juntar pdf online',
        'mesclar pdf',
      ],
      ogTitle: 'Junte PDFs em um único documento | Orvane PDF',
      ogDescription: 'Solte seus PDFs, coloque-os na ordem certa e baixe um único arquivo em segundos, sem enviar nada para servidores.',
      ogImageAlt: 'Interface do Orvane PDF para juntar PDFs',
    },
    hero: {
      description: 'Reúna relatórios, notas fiscais ou capítulos digitalizados em um único PDF fácil de compartilhar, arquivar ou imprimir.',
    },
    howTo: {
      title: 'Como juntar PDFs com o Orvane PDF',
      steps: [
        'Clique em “Enviar seus arquivos” e adicione os PDFs que deseja combinar.',
        'Organize os arquivos na ordem desejada e, se quiser, adicione páginas em branco entre eles, um título ou um autor.',
        'Clique em “Processar” e baixe o documento final em segundos.',
      ],
    },
  },
  compress: {
    key: 'compress',
    mode: 'compress',
    meta: {
      title: 'Comprimir PDF Online Grátis | Reduzir Tamanho | Orvane PDF',
      description: 'Reduza o tamanho de PDFs sem perda visível de qualidade. Compressão gratuita e privada, direto no navegador.',
      keywords: [
        'comprimir pdf',
        'reduzir tamanho pdf',
        'otimizar pdf',
        'compressor de pdf',
        'pdf leve',
      ],
      ogTitle: 'Comprima PDFs sem perder qualidade | Orvane PDF',
      ogDescription: 'Solte seu arquivo, escolha o nível de compressão e baixe um PDF bem menor em segundos, sem enviar nada para servidores.',
      ogImageAlt: 'Interface de compressão do Orvane PDF',
    },
    hero: {
      description: 'Reduza o tamanho dos documentos para caber em limites de e-mail, plataformas de ensino ou sistemas públicos sem perder a legibilidade.',
    },
    howTo: {
      title: 'Como comprimir um PDF com o Orvane PDF',
      steps: [
        'Clique em “Enviar seus arquivos” e escolha o PDF que deseja otimizar.',
        'Escolha o nível de compressão e ajuste opções avançadas, como manter os metadados.',
        'Clique em “Processar” e baixe o documento comprimido em segundos.',
      ],
    },
  },
  split: {
    key: 'split',
    mode: 'split',
    meta: {
      title: 'Dividir PDF por páginas | Ferramenta grátis | Orvane PDF',
      description: 'Divida um PDF em vários arquivos menores com um número fixo de páginas. Gratuito e privado, direto no navegador.',
      keywords: [
        'dividir pdf',
        'separar pdf',
        'separar páginas pdf',
        'cortar pdf',
        'dividir pdf online',
      ],
      ogTitle: 'Divida PDFs em arquivos menores | Orvane PDF',
      ogDescription: 'Escolha quantas páginas cada parte terá e baixe os arquivos em segundos; seu documento nunca sai do seu dispositivo.',
      ogImageAlt: 'Interface do Orvane PDF para dividir PDFs',
    },
    hero: {
      description: 'Separe documentos longos em partes práticas para enviar, revisar ou anexar em portais com limite de páginas ou de tamanho.',
    },
    howTo: {
      title: 'Como dividir um PDF com o Orvane PDF',
      steps: [
        'Clique em “Enviar seus arquivos” e escolha o PDF que deseja dividir.',
        'Defina quantas páginas cada novo arquivo deve ter.',
        'Clique em “Processar” e baixe as partes geradas.',
      ],
    },
  },
  extract: {
    key: 'extract',
    mode: 'extract',
    meta: {
      title: 'Extrair páginas de PDF | Salvar páginas escolhidas | Orvane PDF',
      description: 'Escolha as páginas de que precisa e salve-as como um novo PDF. Gratuito e privado, direto no navegador.',
      keywords: [
        'extrair páginas pdf',
        'salvar páginas pdf',
        'selecionar páginas pdf',
        'extrair pdf',
      ],
      ogTitle: 'Extraia só as páginas de que precisa | Orvane PDF',
      ogDescription: 'Selecione páginas pelas miniaturas ou pelos números e baixe-as como um novo PDF, sem enviar nada para servidores.',
      ogImageAlt: 'Interface de extração de páginas do Orvane PDF',
    },
    hero: {
      description: 'Fique só com as páginas importantes, como uma folha assinada, um capítulo ou um anexo, em um documento próprio.',
    },
    howTo: {
      title: 'Como extrair páginas de um PDF com o Orvane PDF',
      steps: [
        'Clique em “Enviar seus arquivos” e escolha o PDF com as páginas de que precisa.',
        'Selecione as páginas nas miniaturas ou digite os números delas.',
        'Clique em “Processar” e baixe o novo PDF com as páginas escolhidas.',
      ],
    },
  },
  crop: {
    key: 'crop',
    mode: 'crop',
    meta: {
      title: 'Recortar páginas de PDF online | Cortar margens | Orvane PDF',
      description: 'Recorte as margens das páginas escolhidas com medidas exatas ou desenhando na prévia. Gratuito e privado no navegador.',
      keywords: [
        'recortar pdf',
        'cortar margens pdf',
        'aparar pdf',
        'recortar pdf online',
      ],
      ogTitle: 'Recorte páginas de PDF com precisão | Orvane PDF',
      ogDescription: 'Desenhe a área visível ou informe as margens em pontos e baixe o PDF recortado em segundos, sem enviar nada para servidores.',
      ogImageAlt: 'Interface de recorte do Orvane PDF',
    },
    hero: {
      description: 'Remova bordas brancas, marcas do scanner ou de impressão para que o conteúdo ocupe toda a página.',
    },
    howTo: {
      title: 'Como recortar um PDF com o Orvane PDF',
      steps: [
        'Clique em “Enviar seus arquivos” e escolha o PDF que deseja recortar.',
        'Selecione as páginas e defina as margens ou arraste na prévia para marcar a área visível.',
        'Clique em “Processar” e baixe o documento recortado.',
      ],
    },
  },
  rotate: {
    key: 'rotate',
    mode: 'rotate',
    meta: {
      title: 'Girar páginas de PDF online | Rotacionar páginas | Orvane PDF',
      description: 'Gire em 90 ou 180 graus as páginas escolhidas e salve o resultado. Gratuito e privado, direto no navegador.',
      keywords: [
        'girar pdf',
        'rotacionar pdf',
        'girar páginas pdf',
        'virar pdf',
        'girar pdf online',
      ],
      ogTitle: 'Gire páginas de PDF em segundos | Orvane PDF',
      ogDescription: 'Escolha a direção, marque as páginas e baixe o PDF corrigido, sem enviar nada para servidores.',
      ogImageAlt: 'Interface de rotação do Orvane PDF',
    },
    hero: {
      description: 'Corrija páginas digitalizadas de lado ou de cabeça para baixo para que o documento inteiro fique na posição certa.',
    },
    howTo: {
      title: 'Como girar páginas de um PDF com o Orvane PDF',
      steps: [
        'Clique em “Enviar seus arquivos” e escolha o PDF com as páginas que deseja girar.',
        'Escolha a direção da rotação e marque as páginas que deseja girar.',
        'Clique em “Processar” e baixe o documento girado.',
      ],
    },
  },
  reorder: {
    key: 'reorder',
    mode: 'reorder',
    meta: {
      title: 'Reordenar páginas de PDF | Mudar a ordem rápido | Orvane PDF',
      description: 'Arraste as miniaturas das páginas para uma nova ordem e salve o PDF. Gratuito e privado, direto no navegador.',
      keywords: [
        'reordenar pdf',
        'reordenar páginas pdf',
        'organizar páginas pdf',
        'mudar ordem pdf',
        'mover páginas pdf',
      ],
      ogTitle: 'Reordene páginas de PDF arrastando | Orvane PDF',
      ogDescription: 'Arraste as miniaturas ou use as setas para definir a ordem e baixe o novo PDF, sem enviar nada para servidores.',
      ogImageAlt: 'Interface de reordenação do Orvane PDF',
    },
    hero: {
      description: 'Coloque páginas digitalizadas, anexos ou slides na sequência certa sem imprimir ou digitalizar nada de novo.',
    },
    howTo: {
      title: 'Como reordenar páginas de um PDF com o Orvane PDF',
      steps: [
        'Clique em “Enviar seus arquivos” e escolha o PDF que deseja reordenar.',
        'Arraste as miniaturas ou use os botões de seta para definir a nova ordem.',
        'Clique em “Salvar nova ordem” e baixe o documento reordenado.',
      ],
    },
  },
  pdfToImages: {
    key: 'pdfToImages',
    mode: 'pdfToImages',
    meta: {
      title: 'Converter PDF em imagens | Exportar PNG ou JPEG | Orvane PDF',
      description: 'Transforme cada página de um PDF em uma imagem PNG ou JPEG na resolução que quiser. Gratuito e privado no navegador.',
      keywords: [
        'pdf para imagens',
        'pdf para png',
        'pdf para jpg',
        'converter pdf em imagem',
        'pdf para foto',
      ],
      ogTitle: 'Converta páginas de PDF em PNG ou JPEG | Orvane PDF',
      ogDescription: 'Escolha formato, qualidade e resolução e baixe as imagens uma a uma ou em um ZIP, sem enviar nada para servidores.',
      ogImageAlt: 'Interface de exportação de imagens do Orvane PDF',
    },
    hero: {
      description: 'Obtenha imagens nítidas das suas páginas para apresentações, sites, redes sociais ou apps que não aceitam PDF.',
    },
    howTo: {
      title: 'Como converter um PDF em imagens com o Orvane PDF',
      steps: [
        'Clique em “Enviar seus arquivos” e escolha o PDF que deseja converter.',
        'Escolha PNG ou JPEG, a qualidade, a resolução e se quer agrupar as imagens em um ZIP.',
        'Clique em “Processar” e baixe as imagens exportadas.',
      ],
    },
  },
  imagesToPdf: {
    key: 'imagesToPdf',
    mode: 'imagesToPdf',
    meta: {
      title: 'Criar PDF a partir de imagens | JPG, PNG para PDF | Orvane PDF',
      description: 'Combine imagens JPG, PNG e de outros formatos em um PDF com o tamanho e o layout de página que escolher. Gratuito e privado.',
      keywords: [
        'imagens para pdf',
        'jpg para pdf',
        'png para pdf',
        'fotos para pdf',
        'criar pdf com imagens',
      ],
      ogTitle: 'Transforme imagens em um PDF | Orvane PDF',
      ogDescription: 'Solte suas fotos ou digitalizações, escolha tamanho de página, ajuste e margens e baixe um PDF organizado, sem enviar nada para servidores.',
      ogImageAlt: 'Interface do Orvane PDF para criar PDF a partir de imagens',
    },
    hero: {
      description: 'Transforme fotos de recibos, folhas digitalizadas ou capturas de tela em um documento fácil de enviar e imprimir.',
    },
    howTo: {
      title: 'Como criar um PDF a partir de imagens com o Orvane PDF',
      steps: [
        'Clique em “Enviar seus arquivos” e adicione as imagens na ordem desejada.',
        'Escolha o tamanho da página, a orientação, o ajuste da imagem, as margens e a cor de fundo.',
        'Clique em “Processar” e baixe seu novo PDF.',
      ],
    },
  },
};

export const pt = buildCatalog('pt', {
  metadata: {
    site: {
      title: sharedSiteTexts.title,
      description: sharedSiteTexts.description,
      keywords: [
        'juntar pdf',
        'comprimir pdf',
        'dividir pdf',
        'extrair páginas pdf',
        'girar páginas pdf',
        'reordenar pdf',
        'pdf para imagens',
        'imagens para pdf',
        'converter pdf',
        'converter pdf online',
        'pdf para png',
        'jpg para pdf',
        'editar pdf offline',
        'ferramentas pdf',
        'pdf privado',
      ],
      openGraph: {
        title: sharedSiteTexts.ogTitle,
        description: sharedSiteTexts.ogDescription,
        locale: 'pt_BR',
        type: 'website',
        imageUrl: '/og-images/og-image-pt.png',
        imageAlt: sharedSiteTexts.ogImageAlt,
      },
    },
    faq: {
      title: 'Perguntas Frequentes | Orvane PDF – Ferramentas PDF gratuitas',
      description: 'Respostas às perguntas frequentes sobre o Orvane PDF. Saiba como juntar, comprimir, dividir, extrair, girar e reordenar PDFs sem enviar seus arquivos.',
      keywords: [
        'orvane pdf perguntas',
        'dúvidas pdf',
        'ajuda pdf',
        'ajuda juntar pdf',
        'ajuda comprimir pdf',
        'ajuda dividir pdf',
        'girar páginas pdf',
        'reordenar pdf',
      ],
    },
  },
  brand: {
    name: brandName,
  },
  components: {
    footer: {
      operations: {
        merge: 'Juntar PDFs',
        compress: 'Comprimir PDF',
        split: 'Dividir PDF',
        extract: 'Extrair páginas',
        crop: 'Recortar paginas',
        rotate: 'Girar páginas',
        reorder: 'Reordenar páginas',
        pdfToImages: 'PDF para imagens',
        imagesToPdf: 'Imagens para PDF',
      },
      links: {
        faq: 'Perguntas frequentes',
      },
    },
    notifications: {
      labels: {
        success: 'Sucesso',
        error: 'Erro',
        info: 'Aviso',
        warning: 'Atenção',
      },
      closeLabel: 'Fechar',
    },
    feedback: {
      question: 'Isso foi útil?',
      thanks: 'Obrigado pelo seu feedback!',
      whatWrong: 'Conte o que deu errado',
      emailSubject: 'Feedback sobre o Orvane PDF',
    },
    pdfProcessor: {
      modes: {
        merge: {
          label: 'Juntar PDFs',
        },
        compress: {
          label: 'Comprimir PDF',
        },
        split: {
          label: 'Dividir PDF',
        },
        extract: {
          label: 'Extrair páginas',
        },
        crop: {
          label: 'Recortar paginas',
        },
        rotate: {
          label: 'Girar páginas',
        },
        reorder: {
          label: 'Reordenar páginas',
        },
        pdfToImages: {
          label: 'PDF para imagens',
        },
        imagesToPdf: {
          label: 'Imagens para PDF',
        },
      },
      upload: {
        clearAll: 'Limpar tudo',
      },
      downloadNames: {
        merge: 'unido_Orvane',
        compress: 'comprimido_Orvane',
        split: 'parte_Orvane',
        extract: 'extraido_Orvane',
        crop: 'recortado_Orvane',
        rotate: 'girado_Orvane',
        reorder: 'reordenado_Orvane',
        pdfToImages: 'imagens_Orvane',
        imagesToPdf: 'imagens_para_pdf_Orvane',
      },
      processButton: {
        idleSingle: 'Processar 1 arquivo',
        idleMultiple: (files) => `Processar ${files} arquivos`,
        extract: (n) => `Extrair ${n} ${pages(n)}`,
        crop: (n) => (n > 0 ? `Recortar ${n} ${pages(n)}` : 'Recortar PDF'),
        rotate: (n) => (n > 0 ? `Girar ${n} ${pages(n)}` : 'Girar PDF'),
        reorder: 'Salvar nova ordem',
        pdfToImages: {
          single: 'Exportar imagens',
          multiple: (files) => `Exportar ${files} PDFs`,
        },
        imagesToPdf: {
          single: 'Criar PDF',
          multiple: (n) => `Criar PDF com ${n} imagens`,
        },
      },
      statusMessages: {
        info: (name) => `Processando (${name})...`,
        merged: 'União concluída',
        reordered: 'Reordenação concluída',
        split: (files) => (files > 1 ? `${files} arquivos gerados.` : 'Divisão concluída'),
        extracted: (n) => `${n} ${pages(n)} ${oneOther(n, 'extraída', 'extraídas')}`,
        cropped: (n) => `${n} ${pages(n)} ${oneOther(n, 'recortada', 'recortadas')}`,
        rotated: (n) => `${n} ${pages(n)} ${oneOther(n, 'girada', 'giradas')}`,
        pdfToImages: (n, format, packed) => {
          const formatName = format === 'png' ? 'PNG' : 'JPEG';
          return packed
            ? `${n} ${images(n)} ${formatName} ${oneOther(n, 'exportada', 'exportadas')} em um arquivo ZIP`
            : `${n} ${images(n)} ${formatName} ${oneOther(n, 'baixada', 'baixadas')}`;
        },
        imagesToPdf: (n) => `PDF criado a partir de ${n} ${images(n)}`,
      },
      errors: {
        noFiles: 'Nenhum resultado gerado',
        mergeRequiresTwo: 'Selecione pelo menos dois arquivos para juntar',
        noPagesSelected: 'Escolha pelo menos uma página',
        invalidFile: 'Escolha um arquivo válido',
        unknown: 'Erro desconhecido',
        modeNotSupported: 'Modo não suportado',
        encryptedFile: 'Protegido por senha: não pode ser processado',
        damagedFile: 'Não foi possível ler: danificado ou não é um PDF',
        damagedPages: (pages) => (!String(pages).includes(',') ? `A página ${pages} está danificada: será copiada como está` : `As páginas ${pages} estão danificadas: serão copiadas como estão`),
        damagedPagesCopied: (pages) => (!String(pages).includes(',') ? `A página ${pages} está danificada: foi copiada como está` : `As páginas ${pages} estão danificadas: foram copiadas como estão`),
      },
      engineMessages: {
        operations: {
          merge: 'Não foi possível juntar os PDFs',
          split: 'Não foi possível dividir o PDF',
          extract: 'Não foi possível extrair as páginas',
          reorder: 'Não foi possível reordenar as páginas',
          rotate: 'Não foi possível girar as páginas',
          crop: 'Não foi possível recortar as páginas',
          compress: 'Não foi possível comprimir o PDF',
          pdfToImages: 'Não foi possível converter o PDF em imagens',
          imagesToPdf: 'Não foi possível converter as imagens em PDF',
        },
        reasons: {
          damaged: 'o arquivo está danificado ou não é um PDF',
          password: 'o PDF é protegido por senha',
          unreadableImage: 'a imagem está danificada ou seu formato não pode ser lido',
          outOfMemory: 'não havia memória suficiente para processar o arquivo',
          pageTreeLoop: 'o arquivo está danificado: sua árvore de páginas aponta para si mesma',
          engineStopped: 'o mecanismo de PDF parou inesperadamente',
          noValidPages: 'Nenhum número de página válido informado',
          pageNotDrawn: (page) => `não foi possível desenhar a página ${page}`,
          tooLarge: (limit) => `o arquivo excede o limite de ${limit} por arquivo`,
          notImageFormat: (format) => `o arquivo não é uma imagem ${format}`,
        },
      },
      labels: {
        pagesToExtract: 'Selecione as páginas para extrair:',
        pagesToCrop: 'Selecione as páginas para recortar:',
        pagesToRotate: 'Selecione as páginas para girar:',
        reorderPages: 'Arraste as páginas para reordená-las:',
      },
      compressionPreview: {
        title: 'Prévia da compressão',
        description: 'Ajuste as opções para estimar o tamanho final antes de comprimir.',
        running: 'Calculando prévia…',
        waiting: 'Aguardando…',
        readyLabel: 'Resultado estimado',
        ratio: (percentage) => `${percentage}% menor`,
        notSmaller: 'Não ficou menor que o original',
        saved: (size) => `${size} economizados`,
        time: (seconds) => `≈ ${seconds}s`,
        original: 'Original',
        result: 'Estimado',
        notice: 'A prévia é calculada no seu dispositivo. Ao clicar em Processar reutilizamos este resultado, então nada é enviado.',
        error: 'Não foi possível gerar a prévia.',
        retry: 'Tentar prévia novamente',
        universalBadge: 'Otimização universal',
      },
      compressionSummary: {
        title: 'Última compressão',
        ratio: (percentage) => `${percentage}% menor`,
        notSmaller: 'Não ficou menor que o original',
        saved: (size) => `${size} economizados`,
        original: 'Original',
        result: 'Comprimido',
        duration: (seconds) => `Concluído em ${seconds}s`,
        download: 'Baixar novamente',
        clear: 'Limpar resumo',
      },
      statusDialog: {
        processingTitle: 'Processando localmente',
        successTitle: 'Seus arquivos estão prontos',
        successDescription: 'Os downloads começam automaticamente. Você pode baixá-los novamente.',
        resultsLabel: 'Último resultado',
        filesProcessedLabel: (n) => `${n} ${oneOther(n, 'arquivo processado', 'arquivos processados')}`,
        progress: {
          page: (c, t) => `Página ${c} de ${t}`,
          part: (c, t) => `Parte ${c} de ${t}`,
          file: (c, t) => `Arquivo ${c} de ${t}`,
          saving: (current, total) => `Salvando ${current} de ${total}…`,
        },
        downloadAgainLabel: 'Baixar novamente',
        errorTitle: 'Falha no processamento',
        errorDescription: 'Não conseguimos concluir esta operação. Verifique os arquivos e tente novamente.',
        partialTitle: 'Alguns arquivos não puderam ser processados',
        partialDescription: (done, total, retry) =>
          `Processados: ${done} de ${total}.${retry ? ' Ao tentar de novo, só os arquivos que falharam são processados.' : ''}`,
        notSaved: (failed, total) => `Não foi possível salvar ${failed} de ${total} ${oneOther(total, 'arquivo', 'arquivos')}.`,
        pendingSaves: (n) => `${n} ${oneOther(n, 'arquivo ainda sendo salvo', 'arquivos ainda sendo salvos')}…`,
        leavePending: (n) => `${n} ${oneOther(n, 'arquivo ainda está sendo salvo', 'arquivos ainda estão sendo salvos')}. Sair mesmo assim?`,
        leaveRunning: 'Uma operação ainda está em andamento. Sair mesmo assim?',
        leaveDetail: 'Se você sair, o trabalho em andamento é concluído e salvo primeiro; a página muda em seguida.',
        stayLabel: 'Ficar',
        leaveLabel: 'Sair',
        leavingWhenSaved: (n) =>
          n > 0
            ? `Saindo quando tudo estiver salvo: ${oneOther(n, 'falta', 'faltam')} ${n} ${oneOther(n, 'arquivo', 'arquivos')}…`
            : 'Saindo quando a operação em andamento terminar…',
        leaveNowLabel: 'Sair agora',
        leaveNowLoses: (n) =>
          n > 0
            ? `Sair agora perde ${n} ${oneOther(n, 'arquivo ainda não salvo', 'arquivos ainda não salvos')}.`
            : 'Sair agora perde a operação em andamento.',
        retryLabel: 'Tentar novamente',
        cancelLabel: 'Cancelar',
        cancellingLabel: 'Cancelando…',
        cancelledTitle: (saved, total) => `Cancelado: ${saved} de ${total} salvos`,
        cancelledNothing: 'Cancelado: nada foi salvo',
        showProgressLabel: 'Mostrar progresso',
        closeLabel: 'Fechar',
        sharePrompt: {
          dialogMessage: 'O Orvane PDF é totalmente gratuito e respeita sua privacidade. Ajude-nos a mantê-lo assim compartilhando-o com um colega.',
          shareText: 'Acabei de usar o Orvane PDF para organizar meus PDFs. É uma ferramenta gratuita, rápida e totalmente privada para dividir, comprimir, juntar e converter PDFs direto no navegador. Perfeita para documentos sigilosos!',
          actionLabel: 'Compartilhar',
          copiedLabel: 'Copiado!',
        },
      },
      compressionTotal: {
        title: 'Economia total (todos os arquivos)',
        savings: (size) => `${size} economizados no total`,
        count: (files) => `${files} ${oneOther(files, 'arquivo otimizado', 'arquivos otimizados')}`,
      },
    },
    fileList: {
      moveUp: 'Mover para cima',
      moveDown: 'Mover para baixo',
      remove: 'Remover',
      pasting: 'Colando…',
      selected: 'Selecionado',
      pagesLabel: (n) => `${n} ${pages(n)}`,
    },
    pageSelector: {
      loading: 'Carregando páginas do PDF...',
      error: 'Não foi possível carregar as informações do PDF',
      summary: (count, selected) => `${count} ${pages(count)} ${oneOther(count, 'detectada', 'detectadas')} — ${selected} ${oneOther(selected, 'selecionada', 'selecionadas')}`,
      selectAll: 'Selecionar tudo',
      deselectAll: 'Desmarcar tudo',
      pageLabel: (page) => `Página ${page}`,
      extraPages: (shown, count) => `Mostrando ${shown} de ${count} páginas. Para extrair outras páginas, digite os números abaixo.`,
      manualLabel: 'Digite números de página adicionais (ex.: 21, 25-30, 42)',
      manualPlaceholder: '21, 25-30, 42',
    },
    pageOrderer: {
      loading: 'Carregando páginas do PDF...',
      error: 'Não foi possível carregar as informações do PDF',
      limitReached: (count) => `Este PDF tem ${count} páginas. Por desempenho, você pode reordenar até 120 páginas por vez.`,
      limitHint: 'Divida primeiro o PDF em partes menores e depois reordene cada parte.',
      summary: (count) => `${count} ${pages(count)} ${oneOther(count, 'pronta', 'prontas')} para reordenar`,
      reset: 'Restaurar ordem original',
      pageLabel: (page) => `Página ${page}`,
      originalLabel: (page) => `Original: página ${page}`,
      instructions: 'Arraste as páginas ou use os botões de seta. Quando terminar, clique em "Salvar nova ordem" para aplicar as alterações.',
    },
    processingOptions: {
      compress: {
        title: 'Compressão',
        level: 'Nível',
        levels: {
          low: 'Baixo',
          medium: 'Médio',
          high: 'Alto',
        },
        removeMetadata: 'Remover metadados',
        removeMetadataHint: 'Apaga detalhes ocultos como autor, assunto e histórico de edição.',
        stripAnnotations: 'Remover anotações e comentários',
        stripAnnotationsHint: 'Remove notas, campos de formulário, assinaturas e ações do documento.',
        downscaleImages: 'Reduzir imagens incorporadas',
        downscaleHint: 'Ideal para documentos digitalizados e PDFs com muitas fotos. Mantém o texto nítido enquanto reduz as fotos.',
        advancedTitle: 'Limpeza avançada',
        advancedDescription: 'Mantenha simples ou ative apenas os extras de que precisa.',
        activeLabel: 'Ativado:',
      },
      merge: {
        title: 'Juntar',
        pageDivider: 'Página em branco entre documentos',
        metadataTitle: 'Título do documento final (opcional)',
        metadataAuthor: 'Autor do documento final (opcional)',
        metadataHint: 'Defina metadados próprios para o PDF final. Deixe em branco para manter os padrões.',
      },
      split: {
        title: 'Dividir',
        pagesPerFile: 'Páginas por arquivo',
        pagesPerFileHint: 'Criaremos um novo PDF a cada N páginas.',
      },
      extract: {
        title: 'Extrair',
        preserveMetadata: 'Preservar metadados originais',
        preserveMetadataHint: 'Mantém título, autor e outros dados do documento no arquivo extraído.',
      },
      crop: {
        title: 'Recortar',
        hint: 'Selecione as páginas para recortar e defina quantos pontos remover de cada lado.',
        marginsTitle: 'Margens',
        marginLabels: {
          top: 'Margem superior (pt)',
          right: 'Margem direita (pt)',
          bottom: 'Margem inferior (pt)',
          left: 'Margem esquerda (pt)',
        },
        marginHint: '72 pt equivalem a cerca de 1 polegada. Comece com valores pequenos para não cortar conteúdo.',
        preserveMetadata: 'Preservar metadados originais',
        preserveMetadataHint: 'Mantém título, autor e outros dados do documento no arquivo recortado.',
        manual: {
          title: 'Seleção manual do recorte',
          hint: 'Arraste sobre a prévia para definir a área visível. Convertemos a seleção nos mesmos valores de margem usados pelo recorte atual.',
          loading: 'Carregando prévia do recorte...',
          error: 'Não foi possível carregar a prévia do recorte.',
          reset: 'Redefinir seleção',
          pagePreview: (page) => `Pré-visualização da página ${page}`,
        },
      },
      rotate: {
        title: 'Girar',
        hint: 'Escolha a direção e marque as páginas que deseja girar.',
        rotateRight90: 'Girar 90 graus para a direita',
        rotate180: 'Girar 180 graus',
        rotateLeft90: 'Girar 90 graus para a esquerda',
      },
      reorder: {
        title: 'Reordenar',
        hint: 'Arraste as miniaturas para mudar a ordem.',
      },
      pdfToImages: {
        title: 'Exportação de imagens',
        formatLabel: 'Formato da imagem',
        formatHint: 'Escolha PNG para qualidade sem perdas ou JPEG para arquivos menores.',
        pngLabel: 'PNG (sem perdas)',
        jpegLabel: 'JPEG (arquivo menor)',
        qualityLabel: 'Qualidade JPEG',
        qualityHint: 'Mais qualidade preserva mais detalhes, com imagens maiores.',
        dpiLabel: 'DPI de renderização',
        dpiHint: 'Mais DPI aumenta a nitidez e o tamanho do arquivo. 144 DPI serve para apresentações e telas.',
        dpiPresets: {
          screen: '72 DPI · Tela',
          balanced: '144 DPI · Equilibrado',
          print: '300 DPI · Impressão',
        },
        zipLabel: 'Agrupar imagens em um ZIP',
        zipHint: 'Baixe um único arquivo ZIP em vez de um arquivo por página.',
        baseNameLabel: 'Nome base do arquivo',
        baseNamePlaceholder: 'orvane_paginas',
        baseNameHint: 'Usamos isto como prefixo dos arquivos exportados. Deixe em branco para usar o nome do PDF.',
      },
      imagesToPdf: {
        title: 'Layout',
        layoutTitle: 'Layout da página',
        fitLabel: 'Ajuste da imagem',
        fitOptions: {
          contain: 'Conter (imagem inteira)',
          cover: 'Cobrir (preencher a página)',
        },
        sizeLabel: 'Tamanho da página',
        sizeOptions: {
          auto: 'Automático (igual à imagem)',
          a4: 'A4',
          letter: 'Carta',
        },
        orientationLabel: 'Orientação',
        orientationOptions: {
          auto: 'Automática',
          portrait: 'Retrato',
          landscape: 'Paisagem',
        },
        marginLabel: 'Margens (pt)',
        marginHint: 'Adiciona espaço em branco ao redor da imagem. 72 pt ≈ 1 polegada.',
        backgroundLabel: 'Cor de fundo',
        backgroundHint: 'Aplicada atrás das imagens e em qualquer área da página que ficar descoberta.',
        autoSizeHint: 'Com o tamanho de página "Automático" cada página assume o tamanho da sua imagem, por isso margens, orientação e ajuste não se aplicam.',
      },
    },
    cookieBanner: {
      message: 'Usamos apenas o armazenamento essencial para lembrar suas preferências. Seus arquivos nunca saem do seu dispositivo.',
      accept: 'Aceitar',
      decline: 'Recusar',
    },
  },
  pages: {
    faq: {
      title: 'Perguntas Frequentes',
      intro: 'Respostas às perguntas mais comuns sobre o Orvane PDF',
      cta: {
        title: 'Experimente o Orvane PDF agora',
        description: 'Junte, comprima, divida, extraia, gire e reordene PDFs com total privacidade. Sem cadastro, sem uploads.',
        ctaLabel: 'Ir para a ferramenta',
      },
    },
  },
  faqs: {
    common: [
      {
        question: 'Como o Orvane PDF funciona sem enviar meus documentos para servidores?',
        answer: 'Cada operação é executada no seu navegador ou no aplicativo para desktop, no seu próprio computador. Os arquivos são lidos na memória, processados ali e devolvidos como downloads, então nunca vão para um servidor.',
      },
      {
        question: 'O Orvane PDF é seguro para documentos confidenciais?',
        answer: 'Sim. Como nada é enviado, contratos, exames médicos ou holerites ficam no seu dispositivo o tempo todo. Ao fechar a página, os arquivos são apagados da memória.',
      },
      {
        question: 'Existe limite de tamanho ou de quantidade de PDFs?',
        answer: 'Não há limites nem cotas fixas. O limite prático é a memória do seu dispositivo: documentos muito grandes demoram mais e podem exigir mais RAM, mas nenhum plano ou contador bloqueia você.',
      },
      {
        question: 'O Orvane PDF funciona em celulares?',
        answer: 'Sim. As ferramentas funcionam nos navegadores móveis atuais, em celulares e tablets. Arquivos grandes são processados mais rápido no computador, mas todas as operações estão disponíveis no celular.',
      },
    ],
    regional: [
      {
        question: 'O Orvane PDF ajuda a cumprir a LGPD?',
        answer: 'Como seus documentos nunca são enviados nem armazenados por nós, nenhum terceiro trata o conteúdo deles. Isso facilita lidar com dados pessoais de acordo com a LGPD e outras leis de proteção de dados.',
      },
      {
        question: 'Posso usar o Orvane PDF com documentos oficiais ou notas fiscais?',
        answer: 'Sim. Você pode juntar comprovantes, comprimir arquivos para caber nos limites dos portais do governo ou extrair só as páginas pedidas, sem compartilhar dados sensíveis com um serviço online.',
      },
      {
        question: 'A compressão afeta a validade jurídica dos meus documentos?',
        answer: 'A compressão muda a forma como as imagens são armazenadas, não o texto que você vê. Já um PDF com assinatura digital perde a validação da assinatura quando é alterado; comprima documentos assinados só se a assinatura não for mais necessária.',
      },
    ],
    tech: [
      {
        question: 'Que tecnologia o Orvane PDF usa?',
        answer: 'O Orvane PDF usa tecnologias web abertas: o pdf-lib edita e salva os documentos, o PDF.js desenha páginas e miniaturas, e o trabalho pesado roda em segundo plano para a interface continuar respondendo.',
      },
      {
        question: 'Os elementos interativos se perdem ao comprimir um PDF?',
        answer: 'Só se você quiser. Links, campos de formulário e comentários são mantidos por padrão; a opção “Remover anotações e comentários” os retira quando você quer o arquivo menor e mais simples.',
      },
      {
        question: 'Quais navegadores são compatíveis com o Orvane PDF?',
        answer: 'As versões atuais do Chrome, Edge, Firefox e Safari, no computador e no celular. O aplicativo para desktop traz tudo o que precisa e funciona sem um navegador separado.',
      },
      {
        question: 'Posso converter um PDF para outros formatos?',
        answer: 'Você pode exportar cada página de um PDF como imagem PNG ou JPEG, um arquivo por página ou tudo em um ZIP, e também criar um PDF a partir de imagens JPG, PNG e outras.',
      },
    ],
  },
  operations: operations,
  landing: {
    navbar: {
      tools: 'Ferramentas',
      whyPrivate: 'Por que é privado',
      comparison: 'Comparação',
      openStudio: 'Abrir o estúdio',
    },
    footer: {
      coreUtilities: 'Utilitários principais',
      conversion: 'Conversão',
    },
    canvas: {
      addFiles: 'Adicionar arquivos',
      activeQueue: 'Fila de trabalho ativa',
    },
    sidebar: {
      documents: 'Documentos',
      totalPages: 'Total de páginas',
      size: 'Tamanho',
      processingLabel: 'Processando documentos...',
    },
  },
});
