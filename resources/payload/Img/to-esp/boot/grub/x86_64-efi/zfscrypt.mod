Keelview sample payload: placeholder boot loader module "zfscrypt.mod".
