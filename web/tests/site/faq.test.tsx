// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, test, vi } from 'vitest';
import { messageCatalogs, type Locale } from '@/lib/i18n';

const navigation = vi.hoisted(() => ({ pathname: '/en/faq/' }));
vi.mock('next/navigation', () => ({
  usePathname: () => navigation.pathname,
  useRouter: () => ({ push: vi.fn() }),
}));

const { composeFaqEntries, faqSchemaData, prefersSpainEntries } = await import('@/components/site/faq/compose');
const { FaqList } = await import('@/components/site/faq/FaqList');
const { LocaleProvider } = await import('@/lib/i18n/LocaleProvider');

afterEach(() => {
  cleanup();
  navigation.pathname = '/en/faq/';
});

describe('composition of the list', () => {
  test.each<[Locale, number]>([
    ['en', 11],
    ['pt', 11],
    ['de', 11],
    ['it', 11],
    ['fr', 11],
    ['ro', 11],
    ['ru', 12],
    ['hu', 12],
    ['es', 11],
  ])('%s shows %i entries', (locale, count) => {
    expect(composeFaqEntries(messageCatalogs[locale].faqs, locale, null)).toHaveLength(count);
  });

  test('English order: common, regional, tech', () => {
    const entries = composeFaqEntries(messageCatalogs.en.faqs, 'en', 'en-US');
    expect(entries[0].question).toBe('How does Orvane PDF work without uploading my documents to servers?');
    expect(entries[4].question).toBe('Does Orvane PDF help me comply with data protection rules?');
    expect(entries[10].question).toBe('Can I convert a PDF to other formats?');
  });

  test('Spanish: the Latin American entries until the browser language says Spain', () => {
    const faqs = messageCatalogs.es.faqs as { spain: { question: string }[]; latam: { question: string }[] };
    const questions = (language: string | null) =>
      composeFaqEntries(messageCatalogs.es.faqs, 'es', language).map((entry) => entry.question);
    expect(questions(null)).toEqual(expect.arrayContaining(faqs.latam.map((e) => e.question)));
    expect(questions('es-MX')).toEqual(questions(null));
    const spain = questions('es-ES');
    expect(spain).toEqual(expect.arrayContaining(faqs.spain.map((e) => e.question)));
    expect(spain).not.toEqual(expect.arrayContaining([faqs.latam[0].question]));
  });

  test.each([
    ['es-ES', true],
    ['es_es', true],
    ['ca', true],
    ['es', false],
    ['es-419', false],
    ['es-AR', false],
    ['en-ES', false],
    [null, false],
  ])('browser language %s takes the Spain entries: %s', (language, expected) => {
    expect(prefersSpainEntries(language)).toBe(expected);
  });

  test('a list the catalogue lacks adds nothing', () => {
    const faqs = { common: [{ question: 'q', answer: 'a' }], tech: [] } as never;
    expect(composeFaqEntries(faqs, 'en', null)).toEqual([{ question: 'q', answer: 'a' }]);
    expect(composeFaqEntries(faqs, 'es', 'es-ES')).toEqual([{ question: 'q', answer: 'a' }]);
  });

  test('schema data lists the entries in order', () => {
    const entries = [
      { question: 'Q1', answer: 'A1' },
      { question: 'Q2', answer: 'A2' },
    ];
    expect(faqSchemaData(entries)).toEqual({
      '@context': 'https://schema.org',
      '@type': 'FAQPage',
      mainEntity: [
        { '@type': 'Question', name: 'Q1', acceptedAnswer: { '@type': 'Answer', text: 'A1' } },
        { '@type': 'Question', name: 'Q2', acceptedAnswer: { '@type': 'Answer', text: 'A2' } },
      ],
    });
  });
});

describe('accordion', () => {
  const buttons = () => screen.getAllByRole('button') as HTMLButtonElement[];
  const openStates = () => buttons().map((b) => b.getAttribute('aria-expanded') === 'true');

  test('at most one entry open; pressing the open one closes it', () => {
    render(
      <LocaleProvider locale="en">
        <FaqList hideTitle />
      </LocaleProvider>,
    );
    expect(buttons()).toHaveLength(11);
    expect(openStates().every((open) => !open)).toBe(true);
    expect(document.querySelectorAll('[data-faq-entry] p')).toHaveLength(0);

    fireEvent.click(buttons()[2]);
    fireEvent.click(buttons()[4]);
    expect(openStates().map((open, i) => (open ? i : -1)).filter((i) => i >= 0)).toEqual([4]);
    const answers = document.querySelectorAll('[data-faq-entry] p');
    expect(answers).toHaveLength(1);
    const faqs = messageCatalogs.en.faqs as { regional: { answer: string }[] };
    expect(answers[0].textContent).toBe(faqs.regional[0].answer);

    fireEvent.click(buttons()[4]);
    expect(openStates().some(Boolean)).toBe(false);
  });

  test('the title heading shows unless hidden', () => {
    navigation.pathname = '/de/haeufige-fragen/';
    render(
      <LocaleProvider locale="de">
        <FaqList />
      </LocaleProvider>,
    );
    expect(screen.getByRole('heading', { level: 2 }).textContent).toBe('Häufig gestellte Fragen');
  });
});
