import type { OperationContent } from '@/lib/i18n';
import { schemaContext, serializeJsonLd } from './json-ld';

export function howToData(content: OperationContent) {
  return {
    '@context': schemaContext,
    '@type': 'HowTo',
    name: content.howTo.title,
    description: content.hero.description,
    step: content.howTo.steps.map((text, index) => ({
      '@type': 'HowToStep',
      position: index + 1,
      name: text,
      text,
    })),
  };
}

/** Rendered by the operation page itself, so it is part of the exported HTML. */
export function HowToSchema({ content }: { content: OperationContent }) {
  return <script type="application/ld+json" dangerouslySetInnerHTML={{ __html: serializeJsonLd(howToData(content)) }} />;
}
