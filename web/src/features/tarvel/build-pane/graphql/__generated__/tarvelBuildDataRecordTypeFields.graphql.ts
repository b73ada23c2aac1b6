/**
 * @generated SignedSource<<65e82bde290013a22b656cc26ca6b29d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type tarvelBuildDataRecordTypeFields$data = {
  readonly fieldCount: number;
  readonly id: string;
  readonly keeperName: string | null | undefined;
  readonly keptBy: string;
  readonly name: string;
  readonly shownOn: ReadonlyArray<string>;
  readonly storedIn: {
    readonly id: string;
    readonly name: string;
  } | null | undefined;
  readonly sync: {
    readonly adapterId: string;
    readonly adapterName: string;
    readonly consecutiveFailures: number;
    readonly everyMinutes: number | null | undefined;
    readonly id: string;
    readonly lastError: string | null | undefined;
    readonly lastFailedAt: string | null | undefined;
    readonly needsSecret: boolean;
    readonly overdue: boolean;
  } | null | undefined;
  readonly viewPageId: string | null | undefined;
  readonly " $fragmentType": "tarvelBuildDataRecordTypeFields";
};
export type tarvelBuildDataRecordTypeFields$key = {
  readonly " $data"?: tarvelBuildDataRecordTypeFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"tarvelBuildDataRecordTypeFields">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "tarvelBuildDataRecordTypeFields",
  "selections": [
    (v0/*:: as any*/),
    (v1/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "fieldCount",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelRecordTypeTable",
      "kind": "LinkedField",
      "name": "storedIn",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
        (v1/*:: as any*/)
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "shownOn",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "keptBy",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "keeperName",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "viewPageId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelRecordTypeSync",
      "kind": "LinkedField",
      "name": "sync",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "adapterId",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "adapterName",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "needsSecret",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "consecutiveFailures",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "lastFailedAt",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "lastError",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "overdue",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "everyMinutes",
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "type": "TarvelRecordType",
  "abstractKey": null
};
})();

(node as any).hash = "14da4e02916304bf034f262fd556cbc4";

export default node;
