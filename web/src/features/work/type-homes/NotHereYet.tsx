// A type home whose screen comes later: named, and said plainly.
import { EmptyState } from '@ground/kit/index.ts';
import { typeHomeLabel } from '@ground/item-types/index.ts';

export function NotHereYet({ home }: { home: string }) {
  return <EmptyState title={typeHomeLabel(home)} message="This page isn’t here yet." />;
}
