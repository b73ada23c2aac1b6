// The board names a row's type as the rest of the interface does.
export { kindLabel as itemTypeLabel } from '@ground/item-types/index.ts';
