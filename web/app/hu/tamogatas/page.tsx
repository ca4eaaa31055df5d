export { SupportPage as default, supportMetadata as metadata } from '@/components/site/frame/routes';
