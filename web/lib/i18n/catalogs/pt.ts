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
      description: 'Combine several PDF files into one document in the order you choose. Free, private merging directly in your browser.',
      keywords: [
        'merge pdf',
        'combine pdf',
        'join pdf files',
        'pdf merger',
        'merge pdf online',
      ],
      ogTitle: 'Merge PDFs into one document | Orvane PDF',
      ogDescription: 'Drop your PDFs, put them in the order you need, and download one combined file in seconds — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF merge tool interface',
    },
    hero: {
      description: 'Combine reports, invoices or scanned chapters into a single PDF that is easy to share, archive or print.',
    },
    howTo: {
      title: 'How to merge PDFs with Orvane PDF',
      steps: [
        'Click “Upload your files” and add the PDFs you want to combine.',
        'Arrange the files in the order you need and optionally add blank divider pages, a title or an author.',
        'Press “Process” and download the merged document within seconds.',
      ],
    },
  },
  compress: {
    key: 'compress',
    mode: 'compress',
    meta: {
      title: 'Compress PDF Online for Free | Reduce Size | Orvane PDF',
      description: 'Shrink PDF file size efficiently without quality loss. Private, free compression directly in your browser.',
      keywords: [
        'compress pdf',
        'reduce pdf size',
        'optimize pdf',
        'pdf compressor',
        'lightweight pdf',
      ],
      ogTitle: 'Compress PDFs without losing quality | Orvane PDF',
      ogDescription: 'Drop your file, choose the optimal compression level, and download a significantly smaller PDF in seconds — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF compression tool interface',
    },
    hero: {
      description: 'Reduce document size so it meets email limits, LMS platforms, or public procedures while keeping every page readable.',
    },
    howTo: {
      title: 'How to compress a PDF with Orvane PDF',
      steps: [
        'Click “Upload your files” and pick the PDF you want to optimize.',
        'Choose the compression level and tweak advanced options like keeping metadata.',
        'Press “Process” and download the compressed document within seconds.',
      ],
    },
  },
  split: {
    key: 'split',
    mode: 'split',
    meta: {
      title: 'Split PDF by Pages or Chapters | Free Tool | Orvane PDF',
      description: 'Split a PDF into several smaller files with a fixed number of pages each. Free and private, directly in your browser.',
      keywords: [
        'split pdf',
        'divide pdf',
        'separate pdf pages',
        'pdf splitter',
        'split pdf online',
      ],
      ogTitle: 'Split PDFs into smaller files | Orvane PDF',
      ogDescription: 'Choose how many pages each part should have and download the pieces in seconds — your document never leaves your device.',
      ogImageAlt: 'Orvane PDF split tool interface',
    },
    hero: {
      description: 'Break long documents into manageable parts for sending, reviewing or uploading to portals with page or size limits.',
    },
    howTo: {
      title: 'How to split a PDF with Orvane PDF',
      steps: [
        'Click “Upload your files” and pick the PDF you want to split.',
        'Set how many pages each new file should contain.',
        'Press “Process” and download the generated parts.',
      ],
    },
  },
  extract: {
    key: 'extract',
    mode: 'extract',
    meta: {
      title: 'Extract PDF Pages | Save Selected Pages | Orvane PDF',
      description: 'Pick the pages you need and save them as a new PDF. Free, private page extraction directly in your browser.',
      keywords: [
        'extract pdf pages',
        'save pdf pages',
        'select pdf pages',
        'pdf page extractor',
      ],
      ogTitle: 'Extract the pages you need from any PDF | Orvane PDF',
      ogDescription: 'Select pages with thumbnails or page numbers and download them as a new PDF — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF page extraction tool interface',
    },
    hero: {
      description: 'Keep only the pages that matter, such as a signed page, a chapter or an annex, in a new document of their own.',
    },
    howTo: {
      title: 'How to extract pages from a PDF with Orvane PDF',
      steps: [
        'Click “Upload your files” and pick the PDF that holds the pages you need.',
        'Select the pages on the thumbnails or type their numbers.',
        'Press “Process” and download the new PDF with the selected pages.',
      ],
    },
  },
  crop: {
    key: 'crop',
    mode: 'crop',
    meta: {
      title: 'Crop PDF Pages Online | Trim PDF Margins | Orvane PDF',
      description: 'Trim the margins of selected PDF pages by exact amounts or by drawing on a preview. Free and private, directly in your browser.',
      keywords: [
        'crop pdf',
        'trim pdf margins',
        'cut pdf pages',
        'pdf cropper',
        'crop pdf online',
      ],
      ogTitle: 'Crop PDF pages precisely | Orvane PDF',
      ogDescription: 'Draw the visible area or enter margins in points and download the cropped PDF in seconds — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF crop tool interface',
    },
    hero: {
      description: 'Remove white borders, scanner edges or printer marks so the content fills the page on screens and in print.',
    },
    howTo: {
      title: 'How to crop a PDF with Orvane PDF',
      steps: [
        'Click “Upload your files” and pick the PDF you want to crop.',
        'Select the pages and set the margins or drag on the preview to mark the visible area.',
        'Press “Process” and download the cropped document.',
      ],
    },
  },
  rotate: {
    key: 'rotate',
    mode: 'rotate',
    meta: {
      title: 'Rotate PDF Pages Online | Turn Selected Pages | Orvane PDF',
      description: 'Turn selected PDF pages by 90 or 180 degrees and save the result. Free, private rotation directly in your browser.',
      keywords: [
        'rotate pdf',
        'rotate pdf pages',
        'turn pdf pages',
        'pdf rotator',
        'rotate pdf online',
      ],
      ogTitle: 'Rotate PDF pages in seconds | Orvane PDF',
      ogDescription: 'Choose a direction, mark the pages to turn, and download the corrected PDF — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF rotate tool interface',
    },
    hero: {
      description: 'Fix scanned pages that came out sideways or upside down so the whole document reads the right way up.',
    },
    howTo: {
      title: 'How to rotate PDF pages with Orvane PDF',
      steps: [
        'Click “Upload your files” and pick the PDF with the pages to turn.',
        'Choose the rotation direction and mark the pages you want to rotate.',
        'Press “Process” and download the rotated document.',
      ],
    },
  },
  reorder: {
    key: 'reorder',
    mode: 'reorder',
    meta: {
      title: 'Reorder PDF Pages | Change Page Order Fast | Orvane PDF',
      description: 'Drag page thumbnails into a new order and save the PDF. Free, private page sorting directly in your browser.',
      keywords: [
        'reorder pdf',
        'reorder pdf pages',
        'sort pdf pages',
        'rearrange pdf',
        'change pdf page order',
      ],
      ogTitle: 'Reorder PDF pages with drag and drop | Orvane PDF',
      ogDescription: 'Drag thumbnails or use the arrow buttons to set the page order and download the new PDF — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF reorder tool interface',
    },
    hero: {
      description: 'Put scanned pages, appendices or slides in the right sequence without printing or rescanning anything.',
    },
    howTo: {
      title: 'How to reorder PDF pages with Orvane PDF',
      steps: [
        'Click “Upload your files” and pick the PDF you want to reorder.',
        'Drag the page thumbnails or use the arrow buttons to set the new order.',
        'Press “Save new order” and download the reordered document.',
      ],
    },
  },
  pdfToImages: {
    key: 'pdfToImages',
    mode: 'pdfToImages',
    meta: {
      title: 'Convert PDF pages to images | PNG or JPEG export | Orvane PDF',
      description: 'Turn every page of a PDF into a PNG or JPEG image at the resolution you choose. Free and private, directly in your browser.',
      keywords: [
        'pdf to images',
        'pdf to png',
        'pdf to jpg',
        'convert pdf to image',
        'pdf page to picture',
      ],
      ogTitle: 'Convert PDF pages to PNG or JPEG | Orvane PDF',
      ogDescription: 'Pick the format, quality and resolution, then download your page images one by one or in a ZIP archive — with no server uploads.',
      ogImageAlt: 'Orvane PDF image export tool interface',
    },
    hero: {
      description: 'Get sharp images of your pages for slides, websites, social posts or apps that do not accept PDF files.',
    },
    howTo: {
      title: 'How to convert a PDF to images with Orvane PDF',
      steps: [
        'Click “Upload your files” and pick the PDF you want to convert.',
        'Choose PNG or JPEG, the quality and the resolution, and whether to bundle the images in a ZIP.',
        'Press “Process” and download the exported images.',
      ],
    },
  },
  imagesToPdf: {
    key: 'imagesToPdf',
    mode: 'imagesToPdf',
    meta: {
      title: 'Create PDF from Images | JPG, PNG to PDF | Orvane PDF',
      description: 'Combine JPG, PNG and other images into one PDF with the page size and layout you choose. Free and private, directly in your browser.',
      keywords: [
        'images to pdf',
        'jpg to pdf',
        'png to pdf',
        'photos to pdf',
        'create pdf from images',
      ],
      ogTitle: 'Turn images into a PDF | Orvane PDF',
      ogDescription: 'Drop your photos or scans, choose page size, fit and margins, and download one tidy PDF — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF images to PDF tool interface',
    },
    hero: {
      description: 'Turn photos of receipts, scanned sheets or screenshots into one document that is easy to send and print.',
    },
    howTo: {
      title: 'How to create a PDF from images with Orvane PDF',
      steps: [
        'Click “Upload your files” and add the images in the order you want them.',
        'Choose the page size, orientation, image fit, margins and background colour.',
        'Press “Process” and download your new PDF.',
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
        split: (files) => (files > 1 ? `${files} arquivos gerados. Baixando o primeiro...` : 'Divisão concluída'),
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
        readyLabel: 'Resultado estimado',
        ratio: (percentage) => `${percentage}% menor`,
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
        downloadAgainLabel: 'Baixar novamente',
        errorTitle: 'Falha no processamento',
        errorDescription: 'Não conseguimos concluir esta operação. Verifique os arquivos e tente novamente.',
        retryLabel: 'Tentar novamente',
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
        zipHint: 'Baixe um único arquivo em vez de um arquivo por página.',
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
        question: 'How does Orvane PDF work without uploading my documents to servers?',
        answer: 'Every operation runs inside your browser or the desktop app on your own computer. Your files are read into memory, processed there and handed back to you as downloads, so they never travel to a server.',
      },
      {
        question: 'Is Orvane PDF safe for confidential documents?',
        answer: 'Yes. Because nothing is uploaded, contracts, medical records or payslips stay on your device the whole time. Closing the page clears the files from memory.',
      },
      {
        question: 'Is there a limit to the size or number of PDFs I can process?',
        answer: 'There are no fixed limits or quotas. The practical limit is your device’s memory: very large documents take longer and may need more RAM, but nothing is ever blocked by a plan or a counter.',
      },
      {
        question: 'Does Orvane PDF work on mobile devices?',
        answer: 'Yes. The tools run in modern mobile browsers on phones and tablets. Large files are processed faster on a computer, but every operation is available on mobile too.',
      },
    ],
    regional: [
      {
        question: 'Does Orvane PDF help me comply with data protection rules?',
        answer: 'Since your documents are never uploaded or stored by us, no third party processes their contents. That makes it easier to handle personal data in line with data protection laws such as the GDPR.',
      },
      {
        question: 'Can I use Orvane PDF for official forms or invoices?',
        answer: 'Yes. You can merge supporting documents, compress files to meet portal size limits or extract the pages an authority asks for, all without sharing sensitive information with an online service.',
      },
      {
        question: 'Will compression affect the legal validity of my documents?',
        answer: 'Compression changes how images are stored, not the text you see. Digitally signed PDFs, however, lose their signature’s validity when modified, so compress signed documents only if the signature is no longer needed.',
      },
    ],
    tech: [
      {
        question: 'What technology powers Orvane PDF?',
        answer: 'Orvane PDF is built on open web technologies: pdf-lib edits and saves documents, PDF.js renders pages and thumbnails, and the heavy work runs in a background worker so the interface stays responsive.',
      },
      {
        question: 'Do interactive elements get lost when I compress a PDF?',
        answer: 'Only if you ask for it. Links, form fields and comments are kept by default; the “Strip annotations and comments” option removes them when you want the smallest, flattest file.',
      },
      {
        question: 'Which browsers are compatible with Orvane PDF?',
        answer: 'Current versions of Chrome, Edge, Firefox and Safari on desktop and mobile are supported. The desktop app includes everything it needs and works without a separate browser.',
      },
      {
        question: 'Can I convert a PDF to other formats?',
        answer: 'You can export every page of a PDF as a PNG or JPEG image, one file per page or bundled in a ZIP archive, and you can build a PDF from JPG, PNG and other images.',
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
