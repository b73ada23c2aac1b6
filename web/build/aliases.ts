import { fileURLToPath } from 'node:url';

// The five floors of src/, named the same way in tsconfig*.json's `paths`, so
// that an import says which floor it stands on and a move inside a floor is a
// rename.
const floor = (name: string) => fileURLToPath(new URL(`../src/${name}`, import.meta.url));

export const FLOOR_ALIASES: Record<string, string> = {
  '@ground': floor('ground'),
  '@data': floor('data'),
  '@workspace': floor('workspace'),
  '@features': floor('features'),
  '@app': floor('app'),
};
