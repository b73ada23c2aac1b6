import { IdempotencyKeys } from '@data/transport/index.ts';

export const SAVE_KEY_PREFIX = 'cpf-';

export class SaveKeys extends IdempotencyKeys {
  constructor(uuid?: () => string, limit?: number) {
    super(SAVE_KEY_PREFIX, uuid, limit);
  }
}
