import { createClient, type Client } from 'graphql-ws';
import {
  Environment,
  Network,
  Observable,
  RecordSource,
  Store,
  type GraphQLResponse,
  type LogFunction,
  type RequestParameters,
  type Variables as RelayVariables,
} from 'relay-runtime';
import type { RecordMap } from 'relay-runtime/lib/store/RelayStoreTypes';
import type { ReceiptProvider } from './receipts.ts';
import { createGraphQLRequestFunction, type ExecuteGraphQLRequest, type ExecuteOnceClient, type GraphQLRequestOptions } from './request.ts';

// Types whose ids repeat across types; their records are keyed by type too.
const TYPE_SCOPED_IDS = new Set([
  'AutocompleteUser',
  'AutocompleteEmailUser',
  'AutocompleteSlackUser',
  'AutocompleteThread',
  'AutocompleteCalendarEvent',
  'AutocompleteDatatable',
  'AutocompleteDocument',
  'AutocompleteChannel',
  'WorkspaceSearchResultItem',
  'TarvelIntegration',
  'TarvelIntegrationAuditActor',
  'TarvelItemIntegrationSummary',
  'TarvelSlackChannelRule',
  'TarvelFeedObject',
  'TarvelAccessResourceProjection',
  'CalendarTask',
  'TarvelWebhookListener',
  'TarvelAiDecisionNotification',
  // The Memory board's rows and their tasks carry the ids of the todo items
  // they show; kept apart, a service that answers both cannot mix them.
  'TarvelWorkRow',
  'TarvelWorkTask',
]);

export function recordIdOf(fieldValue: { [key: string]: unknown }, typeName: string): unknown {
  const id = fieldValue.id;
  if (!TYPE_SCOPED_IDS.has(typeName)) return id;
  return id === undefined || id === null ? undefined : typeName + ':' + String(id);
}

export type SubscriptionPriority = 'critical' | 'normal' | 'background';

export interface SubscriptionScope {
  scopeId: string;
  maxOps: number;
  priority: SubscriptionPriority;
}

export interface SubscriptionScopeHandle {
  upsert(operation: {
    key: string;
    query: string;
    variables: Record<string, unknown>;
    operationName?: string;
    priority: SubscriptionPriority;
    onData: (result: unknown) => void;
    onError: (error: unknown) => void;
  }): void;
  remove(key: string): void;
}

export interface SubscriptionOrchestrator extends ExecuteOnceClient {
  openScope(scopeId: string, budget: { maxOps: number; paused?: boolean }): SubscriptionScopeHandle;
}

export interface GraphQLEnvironmentOptions
  extends Omit<GraphQLRequestOptions, 'getOrchestrator' | 'getReceiptProvider'> {
  subscriptionUrl?: string | (() => string);
  getExternalSubscriptionClient?: () => Client | null | undefined;
  getExternalSubscriptionOrchestrator?: () => SubscriptionOrchestrator | null | undefined;
  resolveSubscriptionScope?: (operationName: string) => SubscriptionScope;
  subscriptionRetry?: { maxAttempts?: number; maxDelay?: number };
  onSubscriptionConnected?: () => void;
  onSubscriptionError?: (error: unknown) => void;
  onSubscriptionReset?: () => void;
  getInitialRecords?: () => RecordMap | null | undefined;
  log?: LogFunction;
}

export interface GraphQLEnvironment {
  environment: Environment;
  executeGraphQLRequest: ExecuteGraphQLRequest;
  // At most one receipt provider per environment; registering answers its removal.
  registerReceiptProvider(provider: ReceiptProvider): () => void;
  dispose(): void;
}

const DEFAULT_SCOPE: SubscriptionScope = { scopeId: 'tarvels-feed', maxOps: 3, priority: 'normal' };
const KEY_PREFIX = 'relay-subscription';

function inPage(): boolean {
  return typeof window !== 'undefined' && typeof document !== 'undefined';
}

export function createGraphQLEnvironment(options: GraphQLEnvironmentOptions): GraphQLEnvironment {
  let receiptProvider: ReceiptProvider | undefined;
  const execute = createGraphQLRequestFunction({
    ...options,
    getOrchestrator: () => options.getExternalSubscriptionOrchestrator?.(),
    getReceiptProvider: () => receiptProvider,
  });

  let ownClient: Client | undefined;
  const clientFor = (): Client => {
    const external = options.getExternalSubscriptionClient?.();
    if (external) return external;
    if (!ownClient) {
      const url = options.subscriptionUrl;
      if (url === undefined) throw new Error('No subscription endpoint is configured');
      const maxDelay = options.subscriptionRetry?.maxDelay ?? 4000;
      ownClient = createClient({
        url: () => (typeof url === 'function' ? url() : url),
        connectionParams: async () => (await options.getAuthHeaders?.()) ?? {},
        retryAttempts: options.subscriptionRetry?.maxAttempts ?? 5,
        retryWait: (retries) => new Promise((resolve) => setTimeout(resolve, Math.min(maxDelay, 500 * 2 ** retries))),
        on: {
          connected: () => options.onSubscriptionConnected?.(),
          error: (error) => options.onSubscriptionError?.(error),
        },
      });
    }
    return ownClient;
  };

  let subscriptionCounter = 0;
  const subscribe = (request: RequestParameters, variables: RelayVariables) =>
    Observable.create<GraphQLResponse>((sink) => {
      const query = request.text;
      if (!inPage() || !query) {
        sink.complete();
        return undefined;
      }
      const name = request.name || 'anonymous';
      subscriptionCounter += 1;
      const key = KEY_PREFIX + ':' + name + ':' + subscriptionCounter;
      const orchestrator = options.getExternalSubscriptionOrchestrator?.();
      if (orchestrator) {
        const scope = options.resolveSubscriptionScope?.(name) ?? DEFAULT_SCOPE;
        const handle = orchestrator.openScope(scope.scopeId, { maxOps: scope.maxOps });
        handle.upsert({
          key,
          query,
          variables,
          operationName: request.name || undefined,
          priority: scope.priority,
          onData: (result) => sink.next(result as GraphQLResponse),
          onError: (error) => sink.error(error instanceof Error ? error : new Error(String(error))),
        });
        return () => handle.remove(key);
      }
      let client: Client;
      try {
        client = clientFor();
      } catch (error) {
        sink.error(error as Error);
        return undefined;
      }
      return client.subscribe(
        { operationName: request.name, query, variables },
        {
          next: (result) => sink.next(result as GraphQLResponse),
          error: (error) => sink.error(error instanceof Error ? error : new Error(describeSocketError(error))),
          complete: () => sink.complete(),
        },
      );
    });

  const network = Network.create(
    (request, variables) =>
      Observable.create<GraphQLResponse>((sink) => {
        let active = true;
        execute({ name: request.name, operationKind: request.operationKind, text: request.text }, variables).then(
          (json) => {
            if (!active) return;
            sink.next(json as GraphQLResponse);
            sink.complete();
          },
          (error: Error) => {
            if (active) sink.error(error);
          },
        );
        return () => {
          active = false;
        };
      }),
    subscribe,
  );

  const source = new RecordSource(options.getInitialRecords?.() ?? undefined);
  const store = new Store(source, { log: options.log ?? null });
  const environment = new Environment({ network, store, getDataID: recordIdOf });

  return {
    environment,
    executeGraphQLRequest: execute,
    registerReceiptProvider(provider) {
      receiptProvider = provider;
      return () => {
        if (receiptProvider === provider) receiptProvider = undefined;
      };
    },
    dispose() {
      ownClient?.dispose();
      ownClient = undefined;
    },
  };
}

function describeSocketError(error: unknown): string {
  if (typeof error === 'object' && error !== null && 'code' in error) {
    const close = error as { code: unknown; reason?: unknown };
    return 'Subscription socket closed (' + String(close.code) + (close.reason ? ' ' + String(close.reason) : '') + ')';
  }
  return String(error);
}

// One environment per page, made on first use, so that the records hydrated
// before it are the ones it starts from.
export function createLazyGraphQLEnvironment(options: () => GraphQLEnvironmentOptions): () => GraphQLEnvironment {
  let made: GraphQLEnvironment | undefined;
  return () => (made ??= createGraphQLEnvironment(options()));
}
