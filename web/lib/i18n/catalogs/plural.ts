// Word-form rules of the nine locales. Each catalogue spells out its own forms and
// picks them with the rule of its language.

/** en, es, pt, de, it: singular exactly when the count is 1; 0 and every other count are plural. */
export function oneOther(count: number, one: string, other: string): string {
  return count === 1 ? one : other;
}

/** fr, ro: plural only above 1; 0 and 1 take the singular. */
export function upToOneSingular(count: number, one: string, other: string): string {
  return count > 1 ? other : one;
}

/** ru: one form for 1, one for any other count below 5 (0, 2, 3, 4), one for 5 and above. */
export function russianForm(count: number, one: string, few: string, many: string): string {
  if (count === 1) return one;
  return count < 5 ? few : many;
}
