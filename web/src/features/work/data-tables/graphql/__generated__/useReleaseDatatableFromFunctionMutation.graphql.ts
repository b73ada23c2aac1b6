/**
 * @generated SignedSource<<edb8356ad9dc3278ad62ef6619c2fb5b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useReleaseDatatableFromFunctionMutation$variables = {
  datatableId: string;
};
export type useReleaseDatatableFromFunctionMutation$data = {
  readonly releaseDatatableFromFunction: {
    readonly id: string;
    readonly managedByFunction: {
      readonly functionId: string;
      readonly title: string | null | undefined;
      readonly viewerCanRelease: boolean;
    } | null | undefined;
  };
};
export type useReleaseDatatableFromFunctionMutation = {
  response: useReleaseDatatableFromFunctionMutation$data;
  variables: useReleaseDatatableFromFunctionMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "datatableId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "datatableId",
        "variableName": "datatableId"
      }
    ],
    "concreteType": "Datatable",
    "kind": "LinkedField",
    "name": "releaseDatatableFromFunction",
    "plural": false,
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
        "concreteType": "DatatableManagedByFunction",
        "kind": "LinkedField",
        "name": "managedByFunction",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "functionId",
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
            "name": "viewerCanRelease",
            "storageKey": null
          }
        ],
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
    "name": "useReleaseDatatableFromFunctionMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useReleaseDatatableFromFunctionMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "999a139b66c5d5b5d3e1432d976be9b2",
    "id": null,
    "metadata": {},
    "name": "useReleaseDatatableFromFunctionMutation",
    "operationKind": "mutation",
    "text": "mutation useReleaseDatatableFromFunctionMutation(\n  $datatableId: ID!\n) {\n  releaseDatatableFromFunction(datatableId: $datatableId) {\n    id\n    managedByFunction {\n      functionId\n      title\n      viewerCanRelease\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "583262e09304f577567f4b0bbf651118";

export default node;
