import Link from 'next/link';
import { preload } from 'react-dom';
import type { CSSProperties } from 'react';

// The site's answer to a page that does not exist. Its texts and colours are fixed
// (inline styles, no stylesheet tokens), so it looks the same in both themes.

const englishTools: [string, string][] = [
  ['Merge PDF', '/en/merge/'],
  ['Compress PDF', '/en/compress/'],
  ['Split PDF', '/en/split/'],
  ['Extract Pages', '/en/extract/'],
  ['Reorder Pages', '/en/reorder/'],
  ['Rotate PDF', '/en/rotate/'],
  ['Crop PDF', '/en/crop/'],
  ['PDF to Images', '/en/pdf-to-images/'],
  ['Images to PDF', '/en/images-to-pdf/'],
];

const spanishTools: [string, string][] = [
  ['Unir PDF', '/unir/'],
  ['Comprimir PDF', '/comprimir/'],
  ['Dividir PDF', '/dividir/'],
  ['Extraer páginas', '/extraer/'],
  ['Reordenar páginas', '/reordenar/'],
  ['Girar PDF', '/girar/'],
  ['Recortar PDF', '/recortar/'],
];

const localeHomes: [string, string][] = [
  ['Deutsch', '/de/'],
  ['Français', '/fr/'],
  ['Italiano', '/it/'],
  ['Português', '/pt/'],
  ['Română', '/ro/'],
];

export const notFoundLinkGroups = [
  { label: 'English Utilities', links: englishTools, tool: true },
  { label: 'Herramientas en Español', links: spanishTools, tool: true },
  { label: 'Locales', links: localeHomes, tool: false },
] as const;

const pageStyles = `
*, *::before, *::after { box-sizing: border-box; }
@keyframes fadeIn { from { opacity: 0; transform: translateY(12px); } to { opacity: 1; transform: translateY(0); } }
.tool-card { transition: transform 0.2s cubic-bezier(0.22, 1, 0.36, 1), box-shadow 0.2s cubic-bezier(0.22, 1, 0.36, 1), border-color 0.2s cubic-bezier(0.22, 1, 0.36, 1), color 0.2s cubic-bezier(0.22, 1, 0.36, 1); }
.tool-card:hover { transform: translateY(-2px); box-shadow: 0 4px 12px rgba(5, 150, 105, 0.12) !important; border-color: #059669 !important; color: #059669 !important; }
`;

const labelStyle: CSSProperties = {
  color: '#64748B',
  fontSize: '0.75rem',
  fontFamily: 'monospace',
  fontWeight: 600,
  margin: '0 0 0.625rem',
};

const rowStyle: CSSProperties = {
  display: 'flex',
  flexWrap: 'wrap',
  justifyContent: 'center',
  gap: '0.5rem',
  marginBottom: '1.5rem',
};

const toolStyle: CSSProperties = {
  fontSize: '0.8rem',
  fontWeight: 600,
  color: '#334155',
  background: '#FFFFFF',
  border: '1px solid #E2E8F0',
  borderRadius: '0.75rem',
  padding: '0.55rem 0.9rem',
  boxShadow: '0 1px 2px rgba(15, 23, 42, 0.04)',
  textAlign: 'center',
  textDecoration: 'none',
  flex: '1 1 calc(33.333% - 0.5rem)',
  minWidth: '120px',
};

const localeStyle: CSSProperties = {
  fontSize: '0.75rem',
  fontWeight: 500,
  color: '#64748B',
  background: '#FFFFFF',
  border: '1px solid #E2E8F0',
  borderRadius: '9999px',
  padding: '0.3rem 0.75rem',
  textDecoration: 'none',
};

const headerStyle: CSSProperties = {
  width: '100%',
  borderBottom: '1px solid #E2E8F0',
  background: 'rgba(255, 255, 255, 0.9)',
  backdropFilter: 'blur(12px)',
  WebkitBackdropFilter: 'blur(12px)',
  padding: '0.875rem 1.5rem',
};

const mainStyle: CSSProperties = {
  flex: 1,
  display: 'flex',
  flexDirection: 'column',
  alignItems: 'center',
  justifyContent: 'center',
  padding: '3rem 1.5rem',
  maxWidth: '600px',
  width: '100%',
  margin: '0 auto',
  textAlign: 'center',
  animation: 'fadeIn 0.4s ease forwards',
  // The stylesheet gives every main the themed page background; this page keeps its own.
  background: 'transparent',
};

const badgeStyle: CSSProperties = {
  position: 'absolute',
  top: '-6px',
  right: '-14px',
  background: '#047857',
  color: '#FFFFFF',
  fontSize: '0.75rem',
  fontWeight: 700,
  fontFamily: 'monospace',
  padding: '0.2rem 0.6rem',
  borderRadius: '9999px',
  boxShadow: '0 0 12px rgba(5, 150, 105, 0.45)',
  transform: 'rotate(4deg)',
};

/** The brand's logo and name, leading to the home page. */
function NotFoundHeader() {
  return (
    <header style={headerStyle}>
      <div style={{ maxWidth: '1200px', margin: '0 auto', display: 'flex', alignItems: 'center' }}>
        <Link href="/" style={{ display: 'flex', alignItems: 'center', gap: '0.625rem', textDecoration: 'none', color: '#0F172A' }}>
          {/* eslint-disable-next-line @next/next/no-img-element */}
          <img src="/nav-logo.png" width={28} height={28} alt="Orvane PDF logo" />
          <span style={{ fontSize: '1rem', fontWeight: 700, letterSpacing: '-0.02em' }}>
            {/* A deeper emerald than the accent, so the small text reads at 4.5:1 or more. */}
            Orvane <span style={{ color: '#047857', fontFamily: 'monospace', fontSize: '0.85rem' }}>PDF</span>
          </span>
        </Link>
      </div>
    </header>
  );
}

/** The application icon with the "404" badge on its corner. */
function IconWith404() {
  return (
    <div style={{ position: 'relative', marginBottom: '1.75rem' }}>
      {/* eslint-disable-next-line @next/next/no-img-element */}
      <img
        src="/icon.png"
        width={96}
        height={96}
        alt="Orvane PDF"
        style={{ display: 'block', borderRadius: '1.25rem', boxShadow: '0 8px 24px rgba(15, 23, 42, 0.08)', border: '1px solid #E2E8F0' }}
      />
      <span data-not-found-badge style={badgeStyle}>
        404
      </span>
    </div>
  );
}

/** The working tools and the other locales' home pages, one row per group. */
function LinkGroups() {
  return notFoundLinkGroups.map((group) => (
    <section key={group.label} data-link-group={group.label} style={{ width: '100%' }}>
      <p style={labelStyle}>{group.label}</p>
      <div style={rowStyle}>
        {group.links.map(([text, href]) => (
          <Link key={href} href={href} className={group.tool ? 'tool-card' : undefined} style={group.tool ? toolStyle : localeStyle}>
            {text}
          </Link>
        ))}
      </div>
    </section>
  ));
}

/** The not-found content: brand header, "404" badge, one question and links to working tools. */
export function NotFoundContent() {
  return (
    <div
      data-not-found
      style={{
        minHeight: '100vh',
        margin: 0,
        padding: 0,
        background: '#F8FAFC',
        color: '#0F172A',
        fontFamily: "'Inter', -apple-system, BlinkMacSystemFont, sans-serif",
        display: 'flex',
        flexDirection: 'column',
      }}
    >
      <style dangerouslySetInnerHTML={{ __html: pageStyles }} />
      <NotFoundHeader />
      <main style={mainStyle}>
        <IconWith404 />
        <h1 style={{ fontWeight: 800, fontSize: 'clamp(1.5rem, 5vw, 2.2rem)', lineHeight: 1.2, letterSpacing: '-0.02em', margin: '0 0 0.5rem' }}>
          What do you need to do?
        </h1>
        <p style={{ color: '#475569', fontSize: '0.95rem', lineHeight: 1.6, maxWidth: '440px', margin: '0 0 2rem' }}>
          The page you requested was not found, but all of our 100% in-browser PDF utilities are ready right here:
        </p>
        <LinkGroups />
      </main>
    </div>
  );
}

/** The site-level not-found page: a document of its own, outside every locale group. */
export function NotFoundPage() {
  // Preloaded here only: the group layouts carry the not-found content in every page's
  // payload, and a preload there would reach the heads of pages that never show it.
  preload('/nav-logo.png', { as: 'image' });
  preload('/icon.png', { as: 'image' });
  return (
    <html>
      <body style={{ margin: 0, padding: 0 }}>
        <NotFoundContent />
      </body>
    </html>
  );
}
