/**
 * @generated SignedSource<<0c70ce19d2123a71d4cb80ba1dbb2112>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountSecuritySettingsPublicationsQuery$variables = {
  accountId: string;
};
export type accountSecuritySettingsPublicationsQuery$data = {
  readonly accountPublications: ReadonlyArray<{
    readonly appPresentation: string | null | undefined;
    readonly audience: string;
    readonly createdAt: string;
    readonly id: string;
    readonly owner: string | null | undefined;
    readonly subjectId: string;
    readonly subjectType: string;
    readonly tarvelId: string;
    readonly tarvelName: string;
    readonly title: string;
  }>;
};
export type accountSecuritySettingsPublicationsQuery = {
  response: accountSecuritySettingsPublicationsQuery$data;
  variables: accountSecuritySettingsPublicationsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      }
    ],
    "concreteType": "Publication",
    "kind": "LinkedField",
    "name": "accountPublications",
    "plural": true,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "subjectType",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "subjectId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "title",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "appPresentation",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "audience",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "owner",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "createdAt",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "accountSecuritySettingsPublicationsQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "accountSecuritySettingsPublicationsQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "555755ae0f366b6a39331ae14f7bf4da",
    "id": null,
    "metadata": {},
    "name": "accountSecuritySettingsPublicationsQuery",
    "operationKind": "query",
    "text": "query accountSecuritySettingsPublicationsQuery(\n  $accountId: ID!\n) {\n  accountPublications(accountId: $accountId) {\n    id\n    subjectType\n    subjectId\n    title\n    appPresentation\n    audience\n    tarvelId\n    tarvelName\n    owner\n    createdAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "6c41be7f274deb9db401cfa65da5586c";

export default node;
