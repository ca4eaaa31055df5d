export { SupportPage as default } from '@/components/site/frame/routes';
