import { IdempotencyKeys } from '@data/transport/index.ts';

export const ACTION_KEY_PREFIX = 'cpa-';
export const REMEMBERED_ACTION_KEYS = 50;

export class ActionKeys extends IdempotencyKeys {
  constructor(uuid?: () => string, limit = REMEMBERED_ACTION_KEYS) {
    super(ACTION_KEY_PREFIX, uuid, limit);
  }
}
