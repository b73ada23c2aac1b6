// The service's side of measurement as this window reaches it: the five
// GraphQL operations, and the REST endpoints, which always name the member
// they are for and never go out without the session's token.
import { executeGraphQLRequest, getDesktopAccessToken, getGraphQLApiUrl, type OperationSource } from '@data/transport/index.ts';
import type { MeasurementApi } from './controller.ts';
import {
  productMeasurementConnectionMutation,
  productMeasurementConsentMutation,
  productMeasurementDeletionMutation,
  productMeasurementPrivacyMutation,
  productMeasurementPrivacyQuery,
} from './productMeasurement.ts';

export const EVENTS_PATH = '/api/product-measurement/events';
export const ACTIVITY_PATH = '/api/product-measurement/analytics/activity';
export const BASIC_PREPARE_PATH = '/api/product-measurement/basic/prepare';
export const BASIC_COUNT_PATH = '/api/product-measurement/basic/count';
export const NAMED_PREPARE_PATH = '/api/product-measurement/basic/named/prepare';
export const ATTESTATION_PATH = '/api/product-measurement/region-attestation';

export function measurementApi(accountId: string, userId: string): MeasurementApi {
  const who = { expectedAccountId: accountId, expectedUserId: userId };
  const run = async (operation: OperationSource, field: string, variables: Record<string, unknown>): Promise<unknown> => {
    const answer = await executeGraphQLRequest(operation, { ...who, ...variables });
    if (answer.errors && answer.errors.length > 0) throw new Error(String(answer.errors[0]?.message ?? 'The service refused the request'));
    const value = (answer.data as Record<string, unknown> | null | undefined)?.[field];
    if (value === null || value === undefined) throw new Error('The service answered without a payload');
    return value;
  };
  return {
    readPrivacy: () => run(productMeasurementPrivacyQuery, 'viewerProductMeasurementPrivacy', {}),
    saveConsent: (choice, expectedRevision, policyVersion) =>
      run(productMeasurementConsentMutation, 'updateProductMeasurementConsent', { choice, expectedRevision, policyVersion }),
    savePrivacy: (action, expectedRevision, policyVersion) =>
      run(productMeasurementPrivacyMutation, 'updateProductMeasurementPrivacy', { action, expectedRevision, policyVersion: policyVersion ?? null }),
    disconnectAll: (expectedRevision) => run(productMeasurementConnectionMutation, 'updateProductMeasurementConnection', { action: 'DISCONNECT_ALL', expectedRevision }),
    requestDeletion: (requestId) => run(productMeasurementDeletionMutation, 'requestProductMeasurementDeletion', { requestId }),
  };
}

export interface PostOptions {
  signal?: AbortSignal;
  failure: string;
  // The basic exchanges must not be tied to a cookie or a cached answer.
  uncached?: boolean;
}

export function measurementPost(accountId: string, userId: string) {
  return async (path: string, body: Record<string, unknown>, options: PostOptions): Promise<unknown> => {
    const token = await getDesktopAccessToken();
    if (!token) throw new Error(options.failure);
    const response = await fetch(getGraphQLApiUrl() + path, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', Authorization: 'Bearer ' + token },
      body: JSON.stringify({ ...body, expectedAccountId: accountId, expectedUserId: userId }),
      credentials: 'omit',
      ...(options.uncached ? { cache: 'no-store' as const } : {}),
      signal: options.signal,
    });
    if (!response.ok) throw new Error(options.failure);
    if (response.status === 204) return null;
    return response.json().catch(() => null);
  };
}
