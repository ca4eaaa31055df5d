import type { Metadata } from 'next';
import { notFoundMetadata } from '@/components/site/frame/metadata';

export const metadata: Metadata = notFoundMetadata();

export { NotFoundPage as default } from '@/components/site/not-found/NotFoundPage';
