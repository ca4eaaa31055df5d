export {
  supportedLocales,
  defaultLocale,
  localeInfo,
  LocaleConfig,
  isSupportedLocale,
  type Locale,
  type LocaleInfo,
} from './config';
export {
  RouteTable,
  routeOperationOrder,
  pageRoute,
  operationRoute,
  resolveRoute,
  localizedRoutes,
  slugToOperationMap,
  faqSlugSet,
  localeSwitchLinks,
  localeSwitchTarget,
  normalizeInternalPath,
  type OperationMode,
  type StaticPageKey,
  type LocalizedPaths,
  type RouteMatch,
  type LocaleLink,
} from './routes';
export { localeFromPath } from './active-locale';
export { messageCatalogs, getMessageCatalog } from './catalogs';
export { catalogOperationOrder } from './catalogs/build';
export type * from './catalogs/types';
export {
  LocaleProvider,
  LocaleContext,
  MessageCatalogContext,
  useLocale,
  useMessageCatalog,
  type LocaleProviderProps,
} from './LocaleProvider';
