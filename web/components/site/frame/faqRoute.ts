import type { LocaleGroup } from './groups';
import { faqMetadata } from './metadata';
import { FaqPageContent } from '../faq/FaqPageContent';

export function faqRoute(group: LocaleGroup) {
  return { metadata: faqMetadata(group), Page: FaqPageContent };
}
