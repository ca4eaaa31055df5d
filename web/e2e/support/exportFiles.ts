import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { OUT_DIR } from './server';

/** Every exported route: each folder of out/ (outside "_next") holding an index.html, as "/path/". */
export function exportedRoutes(root = OUT_DIR): string[] {
  const routes: string[] = [];
  const walk = (dir: string, path: string) => {
    for (const name of readdirSync(dir)) {
      const full = join(dir, name);
      if (name === 'index.html') routes.push(path);
      else if (name !== '_next' && statSync(full).isDirectory()) walk(full, `${path}${name}/`);
    }
  };
  walk(root, '/');
  return routes.sort();
}

export function readExport(relative: string): string {
  return readFileSync(join(OUT_DIR, relative), 'utf8');
}

export interface HeadTags {
  title: string | undefined;
  meta: Record<string, string[]>;
  links: { rel: string; href: string; hrefLang?: string }[];
  jsonLd: unknown[];
}

function attrs(tag: string): Record<string, string> {
  const out: Record<string, string> = {};
  for (const m of tag.matchAll(/([a-zA-Z:-]+)="([^"]*)"/g)) out[m[1]] = m[2].replace(/&amp;/g, '&');
  return out;
}

/** The head tags of an exported page, plus the JSON-LD scripts of the whole document. */
export function parseHead(html: string): HeadTags {
  const head = html.slice(html.indexOf('<head>'), html.indexOf('</head>'));
  const meta: Record<string, string[]> = {};
  for (const m of head.matchAll(/<meta [^>]*>/g)) {
    const a = attrs(m[0]);
    const key = a.name ?? a.property;
    if (key && a.content !== undefined) (meta[key] ??= []).push(a.content);
  }
  const links = [...head.matchAll(/<link [^>]*>/g)].map((m) => {
    const a = attrs(m[0]);
    return { rel: a.rel, href: a.href, hrefLang: a.hrefLang };
  });
  const jsonLd = [...html.matchAll(/<script type="application\/ld\+json">([\s\S]*?)<\/script>/g)].map((m) =>
    JSON.parse(m[1]),
  );
  return { title: /<title>([^<]*)<\/title>/.exec(head)?.[1]?.replace(/&amp;/g, '&'), meta, links, jsonLd };
}
