Keelview sample payload: placeholder boot loader module "blocklist.mod".
