// Texts that every catalogue carries unchanged, whatever its language.

export const brandName = 'Orvane PDF';

export const sharedSiteTexts = Object.freeze({
  title: 'Orvane PDF — 100% In-Browser PDF Suite. Zero Uploads.',
  description:
    'Merge, split, compress and organise your PDF documents entirely in your browser. No servers, no uploads and no tracking: your files never leave your device.',
  ogTitle: 'Orvane PDF — 100% In-Browser PDF Suite',
  ogDescription: 'Fast, private PDF tools. Zero uploads. Forever.',
  ogImageAlt: 'Orvane PDF Preview',
});
