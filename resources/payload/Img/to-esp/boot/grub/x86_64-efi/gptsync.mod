Keelview sample payload: placeholder boot loader module "gptsync.mod".
