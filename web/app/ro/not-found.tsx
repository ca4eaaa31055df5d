export { groupNotFoundMetadata as metadata, GroupNotFound as default } from '@/components/site/frame/GroupNotFound';
