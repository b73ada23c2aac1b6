// @vitest-environment node
// The picker session holds a Google access token: once a new Drive grant
// answered it, the record store's snapshot for the disk must not hold it.
import { Environment, Network, Observable, RecordSource, Store } from 'relay-runtime';
import { describe, expect, it } from 'vitest';
import { sanitizeRecords, type RecordMap } from '@data/data/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import * as ops from './tarvelGoogleOperations.ts';
import type { tarvelGoogleOperationsCreateGrantMutation as CreateGrant } from './__generated__/tarvelGoogleOperationsCreateGrantMutation.graphql.ts';

const GRANT = { id: 'ggr_1', product: 'drive', accountEmail: 'ana@acme.test', connectionId: 'gconn_1', state: 'ACTIVE', scope: 'PRIVATE', shareState: 'NONE', capabilities: ['read'], allowedWriteActions: [], items: [] };

describe('a new Drive grant’s picker session', () => {
  it('reaches the caller but not the snapshot kept on disk', async () => {
    const network = Network.create(() =>
      Observable.from({
        data: { createTarvelGoogleGrant: { grant: GRANT, pickerSession: { accessToken: 'ya29.secret-token', expiresAt: '2030-01-01T00:00:00Z', developerKey: 'AIza-dev', appId: '42' } } },
      }),
    );
    const environment = new Environment({ network, store: new Store(new RecordSource()) });
    const answer = await commitMutationAsync<CreateGrant>(environment, ops.tarvelGoogleOperationsCreateGrantMutation, { tarvelId: 'tarvel_1', product: 'drive' });
    expect(answer.createTarvelGoogleGrant.pickerSession?.accessToken).toBe('ya29.secret-token');
    const records = environment.getStore().getSource().toJSON() as RecordMap;
    expect(JSON.stringify(records)).toContain('ya29.secret-token');
    const kept = JSON.stringify(sanitizeRecords(records));
    expect(kept).not.toContain('ya29.secret-token');
    expect(kept).not.toContain('AIza-dev');
    // The grant itself is no secret and stays.
    expect(kept).toContain('ana@acme.test');
  });
});
